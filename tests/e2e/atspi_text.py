"""Reads the window the way a screen reader does, through the accessibility bus.

  atspi_text.py at X Y        the text of the text widget whose on-screen extents hold (X, Y)
  atspi_text.py showing NAME  exit 0 when a showing object of that accessible name exists
  atspi_text.py tree          the main window's showing objects in reading order, one a line:
                              role, name, description and the states a reader announces
  atspi_text.py check PAGE    exit 0 when the window is a frame, the page tabs come first as
                              one list in the band's order with PAGE's tab alone selected, and
                              every showing object that takes the focus has a name; else says
                              what is wrong
"""
import sys

import pyatspi

TABS = ['GPS Tracking System', 'IP Configuration', 'Trace Address', 'Ping Address']
ANNOUNCED = [(pyatspi.STATE_FOCUSABLE, 'focusable'), (pyatspi.STATE_FOCUSED, 'focused'),
             (pyatspi.STATE_SELECTED, 'selected'), (pyatspi.STATE_EDITABLE, 'editable'),
             (pyatspi.STATE_READ_ONLY, 'read-only')]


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


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def main_window():
    for app in ours():
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.name == 'Quorvane' and showing(frame):
                return frame
    return None


def showing_children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None and showing(child):
            yield child


def tree_lines(acc, depth=0):
    states = acc.getState()
    flags = [word for state, word in ANNOUNCED if states.contains(state)]
    line = '  ' * depth + acc.getRoleName()
    if acc.name:
        line += ' "%s"' % acc.name
    if acc.description:
        line += ' (%s)' % acc.description
    if flags:
        line += ' [%s]' % ', '.join(flags)
    yield line
    for child in showing_children(acc):
        yield from tree_lines(child, depth + 1)


def problems(page):
    window = main_window()
    if window is None:
        return ['no showing window named Quorvane']
    found = []
    if window.getRole() != pyatspi.ROLE_FRAME:
        found.append('the window is a %s, not a frame' % window.getRoleName())
    first = next(showing_children(window), None)
    if first is None or first.getRole() != pyatspi.ROLE_PAGE_TAB_LIST:
        found.append('the first thing read is %s, not the page tab list'
                     % (first.getRoleName() if first else 'nothing'))
    else:
        tabs = list(showing_children(first))
        names = [t.name for t in tabs]
        if names != TABS or any(t.getRole() != pyatspi.ROLE_PAGE_TAB for t in tabs):
            found.append('page tabs read %s' % names)
        selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        if selected != [page]:
            found.append('selected tabs %s, not [%r]' % (selected, page))
    for acc in walk(window):
        if acc is not window and showing(acc) and acc.getState().contains(pyatspi.STATE_FOCUSABLE) \
                and not acc.name:
            found.append('a focusable %s without a name' % acc.getRoleName())
    return found


def text_at(x, y):
    for app in ours():
        for acc in walk(app):
            if acc.getRole() != pyatspi.ROLE_TEXT:
                continue
            if not showing(acc):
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
                if acc.name == argv[2] and showing(acc):
                    return 0
        return 1
    if argv[1] == 'tree':
        window = main_window()
        if window is None:
            return 1
        print('\n'.join(tree_lines(window)))
        return 0
    if argv[1] == 'check':
        found = problems(argv[2])
        for problem in found:
            print(problem)
        return 1 if found else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
