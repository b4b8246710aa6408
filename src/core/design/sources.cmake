# Sources of src/core/design (filled in by its issue work).
