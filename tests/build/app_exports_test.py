"""The application library exports its entry alone: the engine resolves nothing else in it, and
nothing else in it can be bound from outside or interposed by another library."""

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


class AppLibraryExports(unittest.TestCase):
    def test_exports_the_entry_alone(self):
        self.assertEqual(exported(LIBRARY), {ENTRY})


if __name__ == "__main__":
    LIBRARY = sys.argv.pop(1)
    unittest.main(verbosity=2)
