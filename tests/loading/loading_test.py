#!/usr/bin/env python3
"""What a start loads: the game's program leaves the HTTP client and the sound mixer, and the libraries that they bring,
to modules of their own, which only a remote backend or a download loads, and the loudspeakers once the first frame
is drawn; and it links no picture library but the PNG and JPEG decoders that it uses itself."""

import os
import pathlib
import subprocess
import sys
import unittest

BUILD = pathlib.Path(sys.argv.pop(1))
# libcurl and what it alone needs here: TLS, Kerberos, LDAP, RTMP, SSH and HTTP/2.
CLIENT = ["libcurl", "libgnutls", "libkrb5", "libgssapi_krb5", "libldap", "librtmp", "libssh2", "libnghttp2"]
# SDL's mixer and what it alone needs here: MIDI with its synthesiser and its instruments' library (GLib's objects and
# modules, Berkeley DB, OpenMP, readline), tracker music, Opus and Vorbis files, JACK and PulseAudio.
MIXER = ["libSDL2_mixer-2.0", "libfluidsynth", "libinstpatch-1.0", "libgobject-2.0", "libgmodule-2.0", "libdb-5.3",
         "libgomp", "libreadline", "libtinfo", "libmodplug", "libopusfile", "libvorbisfile", "libjack", "libpulse-simple"]
# SDL's picture library and the formats that it alone brings: TIFF (with JBIG and LERC) and WebP.
PICTURES = ["libSDL2_image-2.0", "libtiff", "libjbig", "libLerc", "libwebp"]


def loaded(file):
    """The shared libraries that the dynamic loader loads with the file, by name."""
    done = subprocess.run(["ldd", str(file)], capture_output=True, text=True, check=True)
    return {line.split()[0].split(".so")[0] for line in done.stdout.splitlines() if line.strip()}


class Loading(unittest.TestCase):
    def test_a_start_loads_no_http_client(self):
        self.assertEqual(loaded(BUILD / "bin/ghostgrid") & set(CLIENT), set())

    def test_a_start_loads_no_sound_mixer(self):
        self.assertEqual(loaded(BUILD / "bin/ghostgrid") & set(MIXER), set())

    def test_a_start_loads_no_picture_library_but_its_own(self):
        self.assertEqual(loaded(BUILD / "bin/ghostgrid") & set(PICTURES), set())

    def test_the_modules_bring_them(self):
        self.assertIn("libcurl", loaded(BUILD / "lib/ghostgrid/ghostgrid-http.so"))
        self.assertIn("libSDL2_mixer-2.0", loaded(BUILD / "lib/ghostgrid/ghostgrid-sound.so"))


if __name__ == "__main__":
    unittest.main()
