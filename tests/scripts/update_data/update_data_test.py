#!/usr/bin/env python3
"""scripts/update-data on tiny made-up packages and data folders; never npm."""

import gzip
import importlib.machinery
import importlib.util
import ipaddress
import json
import os
import sqlite3
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[3] / "scripts" / "update-data"
OLD, NEW = "2.3.2026061719", "2.3.2026070100"


def load_script():
    loader = importlib.machinery.SourceFileLoader("update_data", str(SCRIPT))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


ud = load_script()
V4, V6 = ud.FAMILIES


def net(cidr, value):
    n = ipaddress.ip_network(cidr)
    return (int(n.network_address), int(n.broadcast_address), value)


def span(first, last, value):
    return (int(ipaddress.ip_address(first)), int(ipaddress.ip_address(last)), value)


def csv_text(rows):
    return "".join(",".join(map(str, row)) + "\n" for row in rows)


# The data folder before each run: two IPv4 /16s, an IPv6 /32 and a /48.
OLD_V4 = [net("1.0.0.0/16", "AU"), net("10.1.0.0/16", "DE")]
OLD_V6 = [net("2001:db8::/32", "JP"), net("2001:db9::/48", "FR")]
ASN_V4 = [net("1.0.0.0/24", "13335") + ('"Example, Inc."',)]
ASN_V6 = [net("2001:db8::/32", "64500") + ("Example",)]


class CompareTest(unittest.TestCase):
    def test_figures(self):
        # (case, old rows, new rows, added, removed, moved, gained, lost, changed %, top)
        cases = [
            ("reassigned, lost and gained", [(0, 99, "AA"), (100, 199, "BB")],
             [(0, 99, "AA"), (100, 149, "CC"), (200, 249, "BB")],
             2, 1, 50, 50, 50, 60.0, [("BB", -50), ("CC", 50)]),
            ("a nested row answers for its addresses", [(0, 255, "AA"), (16, 31, "BB")], [(0, 255, "AA")],
             0, 1, 16, 0, 0, 6.25, [("AA", 16), ("BB", -16)]),
            ("of equal starts the later row answers", [(0, 9, "AA"), (0, 9, "BB")], [(0, 9, "BB")],
             0, 1, 0, 0, 0, 0.0, []),
            ("row order is no change", [(100, 199, "BB"), (0, 99, "AA")], [(0, 99, "AA"), (100, 199, "BB")],
             0, 0, 0, 0, 0, 0.0, []),
        ]
        for case, old, new, added, removed, moved, gained, lost, share, top in cases:
            with self.subTest(case):
                c = ud.compare(old, new, V4)
                self.assertEqual((c.added, c.removed, c.moved, c.gained, c.lost), (added, removed, moved, gained, lost))
                self.assertAlmostEqual(c.changed_share, share)
                self.assertEqual(c.top, top)

    def test_lost_blocks(self):
        # (case, family, old rows, new rows, blocks named as lost)
        cases = [
            ("a /16 emptied, its neighbour keeps a /24", V4,
             [net("10.1.0.0/16", "AA"), net("10.2.0.0/24", "AA")], [net("10.2.0.0/24", "AA")], "10.1.0.0/16"),
            ("a /16 partly covered still", V4, [net("10.1.0.0/16", "AA")], [net("10.1.128.0/24", "AA")], ""),
            ("one row over four /16s, one kept", V4, [net("10.0.0.0/14", "AA")], [span("10.1.0.0", "10.1.0.0", "AA")],
             "10.0.0.0/16, 10.2.0.0/16 to 10.3.0.0/16 (2 blocks)"),
            ("an IPv6 /32 emptied", V6, OLD_V6, [net("2001:db9::/48", "FR")], "2001:db8::/32"),
            ("an IPv6 /32 changing country", V6, OLD_V6, [net("2001:db8::/32", "KR"), net("2001:db9::/48", "FR")], ""),
        ]
        for case, family, old, new, names in cases:
            with self.subTest(case):
                self.assertEqual(ud.block_names(ud.compare(old, new, family).lost_blocks, family), names)


class UpdateTest(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.tmp)])
        self.data = self.tmp / "data"
        country = self.data / "ip-country"
        country.mkdir(parents=True)
        for family, rows in ((V4, OLD_V4), (V6, OLD_V6)):
            with gzip.open(country / f"geo-whois-asn-country-{family.tag}-num.csv.gz", "wt") as out:
                out.write(csv_text(rows))
        (country / "SOURCE").write_text(f"version={OLD}\n")
        (country / "NRO_LICENSE").write_text("old licence\n")
        # Any call of npm fails loudly instead of reaching a registry.
        bin_dir = self.tmp / "bin"
        bin_dir.mkdir()
        (bin_dir / "npm").write_text("#!/bin/sh\necho tests must not reach npm >&2\nexit 1\n")
        (bin_dir / "npm").chmod(0o755)
        self.env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}")

    def packages(self, v4, v6):
        root = self.tmp / "packages"
        for name, stem, files in (("geo-whois-asn-country", "geo-whois-asn-country", (v4, v6)),
                                  ("asn", "asn", (ASN_V4, ASN_V6))):
            folder = root / name
            folder.mkdir(parents=True, exist_ok=True)
            (folder / "package.json").write_text(json.dumps({"name": name, "version": NEW}))
            (folder / "NRO_LICENSE").write_text("new licence\n")
            for family, rows in zip((V4, V6), files):
                (folder / f"{stem}-{family.tag}-num.csv").write_text(csv_text(rows))
        return root

    def run_script(self, v4, v6, *extra):
        return subprocess.run([str(SCRIPT), "--country", NEW, "--asn", "latest", "--packages", str(self.packages(v4, v6)),
                               "--data-dir", str(self.data), *extra],
                              env=self.env, capture_output=True, text=True)

    def snapshot(self):
        return {str(p.relative_to(self.data)): p.read_bytes() if p.is_file() else None for p in self.data.rglob("*")}

    def test_clean_update(self):
        new_v4 = [OLD_V4[0], net("10.1.0.0/16", "AT"), net("10.2.0.0/24", "DE")]
        run = self.run_script(new_v4, OLD_V6)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("IPv4: 2 -> 3 rows, 2 added, 1 removed", run.stdout)
        self.assertIn("country changed for 65,792 addresses, 50.0975 % of those covered", run.stdout)

        for folder, stem, v4 in (("ip-country", "geo-whois-asn-country", new_v4), ("asn", "asn", ASN_V4)):
            packed = (self.data / folder / f"{stem}-ipv4-num.csv.gz").read_bytes()
            self.assertEqual(gzip.decompress(packed).decode(), csv_text(v4))
            self.assertEqual((packed[3], packed[4:8]), (0, b"\0\0\0\0"), "gzip -n: no name, no time")
            self.assertIn(f"version={NEW}\ndate=2026-07-01\n", (self.data / folder / "SOURCE").read_text())
            self.assertEqual((self.data / folder / "NRO_LICENSE").read_text(), "new licence\n")
        self.assertEqual(sorted(p.name for p in self.data.iterdir()), ["asn", "ip-country"], "no staging left")

    def test_refusals(self):
        shrunk = [span("1.0.0.0", "1.0.247.255", "AU"), OLD_V4[1]]  # 2,048 of 131,072 gone: 1.5625 %
        # (case, new IPv4, new IPv6, options, refused, named in the refusal)
        cases = [
            ("a /16 loses its country", OLD_V4[:1], OLD_V6, ["--threshold", "100"], True, "10.1.0.0/16"),
            ("... taken with --accept", OLD_V4[:1], OLD_V6, ["--threshold", "100", "--accept"], False, ""),
            ("an IPv6 /32 loses its country", OLD_V4, OLD_V6[1:], ["--threshold", "100"], True, "2001:db8::/32"),
            ("an IPv6 /32 keeps a /48", OLD_V4, [net("2001:db8::/48", "JP"), OLD_V6[1]], ["--threshold", "100"], False, ""),
            ("shrinks past the default 1 %", shrunk, OLD_V6, [], True, "shrinks by 1.5625 %"),
            ("... past 1.5 %", shrunk, OLD_V6, ["--threshold", "1.5"], True, "shrinks by 1.5625 %"),
            ("... within 2 %", shrunk, OLD_V6, ["--threshold", "2"], False, ""),
            ("... taken with --accept", shrunk, OLD_V6, ["--accept"], False, ""),
        ]
        for case, v4, v6, options, refused, named in cases:
            with self.subTest(case):
                self.setUp()
                before = self.snapshot()
                run = self.run_script(v4, v6, *options)
                if refused:
                    self.assertEqual(run.returncode, ud.REFUSED, run.stdout + run.stderr)
                    self.assertIn(named, run.stderr)
                    self.assertEqual(self.snapshot(), before)
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    with gzip.open(self.data / "ip-country/geo-whois-asn-country-ipv4-num.csv.gz", "rt") as f:
                        self.assertEqual(f.read(), csv_text(v4))

    def test_gps_db_tool_gets_the_new_data_and_its_failure_keeps_the_old(self):
        # The stand-in generator writes what its --csv and --asn files hold and which data sets
        # it was told about to --out, and fails when that is FAIL.db.
        tool = self.tmp / "gps-db"
        tool.write_text("#!/usr/bin/env python3\nimport gzip, json, sys\n"
                        "pairs = list(zip(sys.argv[1::2], sys.argv[2::2]))\n"
                        "a = dict(pairs)\n"
                        "about = sorted(v.split('=')[0] for k, v in pairs if k == '--about')\n"
                        "json.dump({'csv': gzip.open(a['--csv'], 'rt').read(), 'asn6': gzip.open(a['--asn6'], 'rt').read(),"
                        " 'about': about, 'asn_source': open(dict(v.split('=', 1) for k, v in pairs"
                        " if k == '--about')['asn']).read()}, open(a['--out'], 'w'))\n"
                        "sys.exit(a['--out'].endswith('FAIL.db'))\n")
        tool.chmod(0o755)
        new_v4 = [OLD_V4[0]]
        run = self.run_script(new_v4, OLD_V6, "--threshold", "100", "--accept",
                              "--gps-db-tool", str(tool), "--gps-db-out", str(self.tmp / "GPS.new.db"))
        self.assertEqual(run.returncode, 0, run.stderr)
        built = json.loads((self.tmp / "GPS.new.db").read_text())
        self.assertEqual(built["csv"], csv_text(new_v4))
        self.assertEqual(built["asn6"], csv_text(ASN_V6))
        self.assertEqual(built["about"], ["asn"])  # this data folder has no special-purpose list or map
        self.assertIn("name=npm @ip-location-db/asn\n", built["asn_source"])

        self.setUp()
        before = self.snapshot()
        run = self.run_script(new_v4, OLD_V6, "--threshold", "100", "--accept",
                              "--gps-db-tool", str(tool), "--gps-db-out", str(self.tmp / "FAIL.db"))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(self.snapshot(), before)

    @unittest.skipUnless(os.environ.get("QUORVANE_GPS_DB_TOOL"), "set QUORVANE_GPS_DB_TOOL to the built generator")
    def test_the_real_generator_takes_what_the_script_passes(self):
        out = self.tmp / "GPS.new.db"
        run = self.run_script(OLD_V4, OLD_V6, "--gps-db-tool", os.environ["QUORVANE_GPS_DB_TOOL"],
                              "--gps-db-out", str(out))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        with sqlite3.connect(out) as db:
            self.assertEqual(db.execute("SELECT BeginRange, EndRange, Number, Organisation"
                                        " FROM AsV4 JOIN AsName USING (Number)").fetchall(),
                             [ASN_V4[0][:2] + (13335, "Example, Inc.")])
            self.assertEqual(db.execute("SELECT Number, Organisation FROM AsV6 JOIN AsName USING (Number)").fetchall(),
                             [(64500, "Example")])
            meta = dict(db.execute("SELECT Name, Value FROM meta"))
        self.assertEqual(meta["asn.version"], NEW)
        self.assertEqual(meta["country.name"], "npm @ip-location-db/geo-whois-asn-country")


if __name__ == "__main__":
    unittest.main()
