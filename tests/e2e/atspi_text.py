"""Reads the window the way a screen reader does, through the accessibility bus.

  atspi_text.py at X Y        the text of the text widget whose on-screen extents hold (X, Y)
  atspi_text.py showing NAME  exit 0 when a showing object of that accessible name exists
  atspi_text.py tree          the main window's showing objects in reading order, one a line:
                              role, name, description and the states a reader announces
  atspi_text.py table NAME    the showing table NAME as a screen reader reads it: its column
                              headers, then one line per row, cells separated by tabs
  atspi_text.py clipped NAME  the cells and headings of the showing table NAME that reach past its
                              right edge, one a line; exit 0 when there are none
  atspi_text.py centre NAME   x y, the middle of the showing object NAME on the screen (a
                              button), for a click where a person would click
  atspi_text.py choose ITEM    in the open menu, Down until the reader announces ITEM, then Enter
                              (a menu is a popup, outside the window tree: it is heard, not
                              walked); exit 1, the menu closed, when ITEM never comes
  atspi_text.py labels WINDOW  the text of each showing label in the showing window WINDOW
  atspi_text.py description NAME
                              the accessible description of the showing object NAME
  atspi_text.py check PAGE    exit 0 when the window is a frame, the page tabs come first as
                              one list in the band's order with PAGE's tab alone selected, and
                              every showing object that takes the focus has a name; else says
                              what is wrong
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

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


def find_showing(name, role=None):
    for app in ours():
        for acc in walk(app):
            if acc.name == name and showing(acc) and (role is None or acc.getRole() == role):
                return acc
    return None


def showing_table(name):
    """The showing table NAME and its table interface; (None, None) when there is none."""
    acc = find_showing(name, pyatspi.ROLE_TABLE)
    return (acc, acc.queryTable()) if acc is not None else (None, None)


def table_lines(name):
    _, table = showing_table(name)
    if table is None:
        return None

    def header(column):
        cell = table.getColumnHeader(column)
        return cell.name if cell is not None else table.getColumnDescription(column)

    lines = ['\t'.join(header(c) for c in range(table.nColumns))]
    for row in range(table.nRows):
        lines.append('\t'.join(table.getAccessibleAt(row, c).name for c in range(table.nColumns)))
    return lines


def clipped_cells(name):
    acc, table = showing_table(name)
    if table is None:
        return None
    edge = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    right = edge.x + edge.width
    cells = [table.getColumnHeader(c) for c in range(table.nColumns)]
    cells += [table.getAccessibleAt(r, c) for r in range(table.nRows) for c in range(table.nColumns)]
    out = []
    for cell in cells:
        if cell is None:
            continue
        e = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if e.x + e.width > right:
            out.append('%r ends at %d, the table at %d' % (cell.name, e.x + e.width, right))
    return out


def pump(seconds, done=lambda: False):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end and not done():
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(name):
    display = os.environ.get('SEAT_DISPLAY') or os.environ['DISPLAY']
    subprocess.run(['xdotool', 'key', name], check=True, env=dict(os.environ, DISPLAY=display))


def choose(item):
    heard = []
    seen = []

    def focused(event):
        source = event.source
        seen.append('%s %s' % (event.type, source.getRoleName() if source is not None else None))
        if event.detail1 and source is not None and source.getRole() == pyatspi.ROLE_MENU_ITEM:
            heard.append(source.name)

    pyatspi.Registry.registerEventListener(focused, 'object:state-changed:focused', 'focus:')
    pump(0.5)
    silent = 0
    for _ in range(30):
        count = len(heard)
        key('Down')
        pump(1, lambda: len(heard) > count)
        if len(heard) == count:
            silent += 1
            if silent == 3:
                break  # nothing more to hear
            continue
        if heard[-1] == item:
            key('Return')
            return 0
        if heard.count(heard[-1]) > 1:
            break  # round the menu once
    key('Escape')
    print('heard %s, not %r (%s)' % (heard, item, seen), file=sys.stderr)
    return 1


def main(argv):
    if argv[1] == 'at':
        text = text_at(int(argv[2]), int(argv[3]))
        if text is None:
            return 1
        sys.stdout.write(text)
        return 0
    if argv[1] == 'showing':
        return 0 if find_showing(argv[2]) is not None else 1
    if argv[1] == 'table':
        lines = table_lines(argv[2])
        if lines is None:
            return 1
        print('\n'.join(lines))
        return 0
    if argv[1] == 'clipped':
        cells = clipped_cells(argv[2])
        if cells is None:
            return 2
        print('\n'.join(cells))
        return 1 if cells else 0
    if argv[1] == 'centre':
        acc = find_showing(argv[2])
        if acc is None:
            return 1
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(e.x + e.width // 2, e.y + e.height // 2)
        return 0
    if argv[1] == 'choose':
        return choose(argv[2])
    if argv[1] == 'labels':
        window = find_showing(argv[2])
        if window is None:
            return 1
        for acc in walk(window):
            if acc.getRole() == pyatspi.ROLE_LABEL and showing(acc):
                print(acc.name)
        return 0
    if argv[1] == 'description':
        acc = find_showing(argv[2])
        if acc is None:
            return 1
        print(acc.description)
        return 0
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
