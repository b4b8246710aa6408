# Test programs of src/shared/format.
