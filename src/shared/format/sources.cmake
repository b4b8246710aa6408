# Sources of src/shared/format (filled in by its issue work).
