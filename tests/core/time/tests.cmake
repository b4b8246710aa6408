# Test programs of src/core/time.
