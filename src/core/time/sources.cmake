# Sources of src/core/time (filled in by its issue work).
