# Hostile-input tables of the catalogue readers.
