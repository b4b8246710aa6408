# Test programs of src/core/l10n.
