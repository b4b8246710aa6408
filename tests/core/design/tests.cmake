# Test programs of src/core/design.
