# Sources of src/core/l10n (filled in by its issue work).
