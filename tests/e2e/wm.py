"""What a window manager knows of the program's windows (Debian's /usr/bin/python3 with python3-xlib).

  wm.py running                 exit 0 once an EWMH window manager runs on the display
  wm.py clients                 one line per managed window: WIDTHxHEIGHT NAME
  wm.py frame TITLE             x y width height of the window's frame (its client area plus
                                the _NET_FRAME_EXTENTS the manager set), and the screen's width height
  wm.py client TITLE            x y of the window's client area on the screen
  wm.py close WIDTHxHEIGHT      asks the manager to close the managed window of that size
                                (_NET_CLOSE_WINDOW: what its close button and Alt+F4 do)
  wm.py close-new WIDTHxHEIGHT SECONDS
                                the same for a window that is yet to come, as soon as it is
                                managed (no start-up of this script in between)
  wm.py popups                  how many viewable unmanaged windows (menus) are on the screen
  wm.py digest X Y W H          a digest of a screen area's pixels, to wait for a look to change
"""
import hashlib
import sys
import time

from Xlib import X, display, protocol

import x11  # beside this script

d = display.Display()
root = d.screen().root


def atom(name):
    return d.intern_atom(name)


def prop(w, name, kind=X.AnyPropertyType):
    p = w.get_full_property(atom(name), kind)
    return p.value if p else None


def clients():
    for wid in prop(root, '_NET_CLIENT_LIST') or []:
        w = d.create_resource_object('window', wid)
        try:
            g = w.get_geometry()
            name = prop(w, '_NET_WM_NAME') or w.get_wm_name() or ''
            if isinstance(name, bytes):
                name = name.decode('utf-8', 'replace')
            yield w, g, name
        except Exception:
            continue


def main(argv):
    cmd = argv[1]
    if cmd == 'running':
        check = prop(root, '_NET_SUPPORTING_WM_CHECK')
        return 0 if check else 1
    if cmd == 'clients':
        for _, g, name in clients():
            print(f'{g.width}x{g.height} {name}')
    elif cmd == 'frame':
        for w, g, name in clients():
            if name != argv[2]:
                continue
            extents = prop(w, '_NET_FRAME_EXTENTS')
            if not extents:
                return 1
            left, right, top, bottom = extents
            pos = w.translate_coords(root, 0, 0)
            screen = d.screen()
            print(-pos.x - left, -pos.y - top, g.width + left + right, g.height + top + bottom,
                  screen.width_in_pixels, screen.height_in_pixels)
            return 0
        return 1
    elif cmd == 'client':
        for w, _, name in clients():
            if name == argv[2]:
                pos = w.translate_coords(root, 0, 0)
                print(-pos.x, -pos.y)
                return 0
        return 1
    elif cmd in ('close', 'close-new'):
        end = time.monotonic() + (float(argv[3]) if cmd == 'close-new' else 0)
        while True:
            for w, g, _ in clients():
                if f'{g.width}x{g.height}' == argv[2]:
                    ev = protocol.event.ClientMessage(window=w, client_type=atom('_NET_CLOSE_WINDOW'),
                                                      data=(32, [X.CurrentTime, 2, 0, 0, 0]))
                    root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
                    d.flush()
                    return 0
            if time.monotonic() >= end:
                return 1
            time.sleep(0.02)
    elif cmd == 'popups':
        print(sum(1 for w in x11.viewable_windows() if w.get_attributes().override_redirect))
    elif cmd == 'digest':
        x, y, w, h = map(int, argv[2:6])
        print(hashlib.sha1(x11.area(x, y, w, h)).hexdigest())
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
