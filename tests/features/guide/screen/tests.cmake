# Test programs of src/features/guide/screen.
