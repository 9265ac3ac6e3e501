"""Reads text the way a screen reader does, through the accessibility bus.

  atspi_text.py at X Y        the text of the text widget whose on-screen extents hold (X, Y)
  atspi_text.py showing NAME  exit 0 when a showing object of that accessible name exists
"""
import sys

import pyatspi


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def ours():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower().startswith('quorvane'):
            yield app


def text_at(x, y):
    for app in ours():
        for acc in walk(app):
            if acc.getRole() != pyatspi.ROLE_TEXT:
                continue
            if not acc.getState().contains(pyatspi.STATE_SHOWING):
                continue
            e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if e.x <= x < e.x + e.width and e.y <= y < e.y + e.height:
                t = acc.queryText()
                return t.getText(0, -1)
    return None


def main(argv):
    if argv[1] == 'at':
        text = text_at(int(argv[2]), int(argv[3]))
        if text is None:
            return 1
        sys.stdout.write(text)
        return 0
    if argv[1] == 'showing':
        for app in ours():
            for acc in walk(app):
                if acc.name == argv[2] and acc.getState().contains(pyatspi.STATE_SHOWING):
                    return 0
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
