"""Installs the build into a temporary prefix and checks what a desktop needs from it: the
program on the path, its application library where the runner loads it from, both stripped, the
icon at each size, the desktop entry and the AppStream metadata, both as their validators want
them, and the fonts' licences."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The sizes that panels, menus and software centres ask the hicolor theme for.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

options = None


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def elf_section_names(path):
    """The names of the sections of a 64-bit little-endian ELF file."""
    data = path.read_bytes()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        raise AssertionError(f"{path} is not a 64-bit little-endian ELF file")
    section_table, = struct.unpack_from("<Q", data, 0x28)
    entry_size, count, names_index = struct.unpack_from("<HHH", data, 0x3A)

    def section(index):
        # sh_name, then sh_offset at 0x18 and sh_size at 0x20 of each entry
        at = section_table + index * entry_size
        name, = struct.unpack_from("<I", data, at)
        offset, size = struct.unpack_from("<QQ", data, at + 0x18)
        return name, offset, size

    _, names_offset, names_size = section(names_index)
    names = data[names_offset:names_offset + names_size]
    return {names[name:names.index(b"\0", name)].decode() for name, _, _ in map(section, range(count))}


def desktop_entry(path):
    entry = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        key, sep, value = line.partition("=")
        if sep:
            entry[key] = value
    return entry


class InstalledZelvo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory(prefix="zelvo-install-")
        cls.prefix = Path(cls.work.name) / "prefix"
        subprocess.run([options.cmake, "--install", options.build_dir, "--prefix", cls.prefix],
                       check=True, stdout=subprocess.DEVNULL)
        cls.share = cls.prefix / "share"
        cls.program = cls.prefix / "bin" / "zelvo"
        [cls.app_library] = cls.prefix.rglob("app.so")

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def validate(self, command, path):
        result = subprocess.run([*command, path], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout + result.stderr

    def test_program_is_on_the_path_and_its_library_loads(self):
        self.assertTrue(os.access(self.program, os.X_OK))
        self.assertNotIn(self.prefix / "bin", self.app_library.parents, "bin/ has no subfolders")
        loads = subprocess.run(
            [sys.executable, "-c",
             "import ctypes, sys; ctypes.CDLL(sys.argv[1]).zelvoAppMain", self.app_library],
            capture_output=True, text=True)
        self.assertEqual(loads.returncode, 0, loads.stderr)

    def test_program_and_library_are_stripped(self):
        for binary in (self.program.resolve(), self.app_library):
            with self.subTest(binary=binary.name):
                sections = elf_section_names(binary)
                self.assertIn(".dynsym", sections, "what the loader needs stays")
                self.assertNotIn(".symtab", sections)
                self.assertFalse({name for name in sections if name.startswith(".debug")})

    def test_installed_runner_asks_for_the_installed_library(self):
        # With the library set aside the runner stops at once, naming the path it tried.
        runtime = Path(self.work.name) / "runtime"
        runtime.mkdir(mode=0o700)
        aside = self.app_library.with_name("app.so.aside")
        self.app_library.rename(aside)
        try:
            result = subprocess.run(
                [self.program], capture_output=True, text=True, timeout=120,
                env={**os.environ, "QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": str(runtime)})
        finally:
            aside.rename(self.app_library)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(f"Cannot load library {self.app_library}", result.stderr)

    def test_icon_at_each_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                icon = self.share / f"icons/hicolor/{size}x{size}/apps/{options.app_id}.png"
                self.assertEqual(png_size(icon), (size, size))
        for icon in self.share.glob(f"icons/hicolor/*/apps/{options.app_id}.png"):
            with self.subTest(icon=icon.parent.parent.name):
                width, height = png_size(icon)
                self.assertEqual(icon.parent.parent.name, f"{width}x{height}")

    def test_desktop_entry_starts_the_program_with_its_icon(self):
        path = self.share / f"applications/{options.app_id}.desktop"
        self.assertEqual(self.validate(["desktop-file-validate"], path), "")
        entry = desktop_entry(path)
        self.assertEqual(entry["Exec"].split()[0], self.program.name)
        self.assertEqual(entry["Icon"], options.app_id)
        self.assertEqual(entry["Name"], "Zelvo")
        self.assertIn("Comment[ar]", entry)

    def test_metainfo_names_the_desktop_entry_and_this_version(self):
        path = self.share / f"metainfo/{options.app_id}.metainfo.xml"
        self.validate(["appstreamcli", "validate", "--no-net"], path)
        component = ElementTree.parse(path).getroot()
        self.assertEqual(component.findtext("id"), options.app_id)
        launchable = component.findtext("launchable[@type='desktop-id']")
        self.assertTrue((self.share / "applications" / launchable).is_file())
        self.assertEqual(component.find("releases/release").get("version"), options.version)

    def test_font_licences(self):
        fonts = Path(options.source_dir) / "assets/fonts"
        installed = self.share / "doc/zelvo/fonts"
        for licence in [*fonts.glob("OFL-*.txt"), fonts / "README.md"]:
            with self.subTest(licence=licence.name):
                self.assertEqual((installed / licence.name).read_bytes(), licence.read_bytes())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    options, rest = parser.parse_known_args()
    for tool in ("desktop-file-validate", "appstreamcli"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing: scripts/install-deps.sh installs it")
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
