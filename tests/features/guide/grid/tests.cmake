# Test programs of src/features/guide/grid.
