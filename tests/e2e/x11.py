"""Small X11 helpers for the end-to-end run (Debian's /usr/bin/python3 with python3-xlib).

  x11.py geometry TITLE                  x y width height of the viewable top-level window TITLE
  x11.py shot X Y W H OUT.png            screenshot of a root-window area
  x11.py pixel X Y                       the pixel as RRGGBB
  x11.py count X Y W H RRGGBB            how many pixels of that colour lie in the area
  x11.py close TITLE                     asks the window to close, as a window manager would
  x11.py list                            one line per viewable top-level window: WIDTHxHEIGHT NAME
"""
import struct
import sys
import zlib

from Xlib import X, display, protocol

d = display.Display()
root = d.screen().root


def viewable_windows():
    for w in root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            yield w
        except Exception:
            continue


def find(title):
    for w in viewable_windows():
        try:
            if w.get_wm_name() == title:
                return w
        except Exception:
            continue
    return None


def area(x, y, w, h):
    img = root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = img.data if isinstance(img.data, bytes) else img.data.encode('latin1')
    return data  # BGRX rows


def rgb_rows(x, y, w, h):
    data = area(x, y, w, h)
    for row in range(h):
        line = data[row * w * 4:(row + 1) * w * 4]
        yield bytes(b for i in range(w) for b in (line[4 * i + 2], line[4 * i + 1], line[4 * i]))


def write_png(path, w, h, rows):
    raw = b''.join(b'\x00' + r for r in rows)

    def chunk(kind, payload):
        c = struct.pack('>I', len(payload)) + kind + payload
        return c + struct.pack('>I', zlib.crc32(kind + payload) & 0xFFFFFFFF)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        f.write(chunk(b'IEND', b''))


def main(argv):
    cmd = argv[1]
    if cmd == 'geometry':
        w = find(argv[2])
        if w is None:
            return 1
        g = w.get_geometry()
        pos = w.translate_coords(root, 0, 0)
        print(-pos.x, -pos.y, g.width, g.height)
    elif cmd == 'shot':
        x, y, w, h = map(int, argv[2:6])
        write_png(argv[6], w, h, list(rgb_rows(x, y, w, h)))
    elif cmd == 'pixel':
        x, y = map(int, argv[2:4])
        print(next(rgb_rows(x, y, 1, 1)).hex().upper())
    elif cmd == 'count':
        x, y, w, h = map(int, argv[2:6])
        want = bytes.fromhex(argv[6])
        print(sum(r[i:i + 3] == want for r in rgb_rows(x, y, w, h) for i in range(0, 3 * w, 3)))
    elif cmd == 'close':
        w = find(argv[2])
        if w is None:
            return 1
        protocols = d.intern_atom('WM_PROTOCOLS')
        delete = d.intern_atom('WM_DELETE_WINDOW')
        ev = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(ev)
        d.flush()
    elif cmd == 'list':
        for w in viewable_windows():
            g = w.get_geometry()
            try:
                name = w.get_wm_name() or ''
            except Exception:
                name = ''
            print(f'{g.width}x{g.height} {name}')
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
