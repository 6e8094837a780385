#!/usr/bin/env python3
"""What a start loads: the game's program leaves the HTTP client and the libraries that it brings to a module of their
own, which only a remote backend or a download loads, and links no picture library but the PNG and JPEG decoders
that it uses itself."""

import os
import pathlib
import subprocess
import sys
import unittest

BUILD = pathlib.Path(sys.argv.pop(1))
# libcurl and what it alone needs here: TLS, Kerberos, LDAP, RTMP, SSH and HTTP/2.
CLIENT = ["libcurl", "libgnutls", "libkrb5", "libgssapi_krb5", "libldap", "librtmp", "libssh2", "libnghttp2"]
# SDL's picture library and the formats that it alone brings: TIFF (with JBIG and LERC) and WebP.
PICTURES = ["libSDL2_image-2.0", "libtiff", "libjbig", "libLerc", "libwebp"]


def loaded(file):
    """The shared libraries that the dynamic loader loads with the file, by name."""
    done = subprocess.run(["ldd", str(file)], capture_output=True, text=True, check=True)
    return {line.split()[0].split(".so")[0] for line in done.stdout.splitlines() if line.strip()}


class Loading(unittest.TestCase):
    def test_a_start_loads_no_http_client(self):
        self.assertEqual(loaded(BUILD / "bin/ghostgrid") & set(CLIENT), set())

    def test_a_start_loads_no_picture_library_but_its_own(self):
        self.assertEqual(loaded(BUILD / "bin/ghostgrid") & set(PICTURES), set())

    def test_the_module_brings_it(self):
        self.assertIn("libcurl", loaded(BUILD / "lib/ghostgrid/ghostgrid-http.so"))


if __name__ == "__main__":
    unittest.main()
