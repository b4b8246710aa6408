"""The application library as the engine loads it: its entry is its one export, so nothing else in
it is bound from outside or interposed by another library, and it names no search path of its own
for the libraries it loads."""

import subprocess
import sys
import unittest

ENTRY = "zelvoAppMain"


def exported(library):
    # The linker also lists, bound locally, the few template symbols that Qt's or the C++ runtime's
    # own libraries define too: they bind nothing, so only the external ones count.
    result = subprocess.run(["nm", "--dynamic", "--defined-only", "--extern-only",
                             "--format=just-symbols", library],
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def search_paths(binary):
    result = subprocess.run(["readelf", "--dynamic", binary], capture_output=True, text=True,
                            check=True)
    return [line for line in result.stdout.splitlines() if "RPATH" in line or "RUNPATH" in line]


class AppLibraryExports(unittest.TestCase):
    def test_exports_the_entry_alone(self):
        self.assertEqual(exported(LIBRARY), {ENTRY})

    def test_looks_for_its_libraries_and_libmpv_in_the_systems_folders_only(self):
        # An empty entry of a search path stands for the current folder.
        self.assertEqual(search_paths(LIBRARY), [])


if __name__ == "__main__":
    LIBRARY = sys.argv.pop(1)
    unittest.main(verbosity=2)
