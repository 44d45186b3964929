#!/usr/bin/python3
"""The driver and the report of scripts/orca-journey.sh.

`drive` plays the member's journey through the accessibility bus the way a screen-reader user
does (moving the focus, the press action, keys) and writes down, per step, the wall-clock marks
between which it ran. `report` reads what Orca spoke (its debug log's SPEECH OUTPUT lines) between
those marks, prints it per step, then the expectations and one PASS/FAIL line.

Every wait is bounded; a step that cannot find what it needs ends the drive with a message naming
what it looked for, and the report still prints what was spoken until then.
"""

import argparse
import datetime
import json
import os
import re
import sys
import time

# Keys as X keysyms.
KEY_TAB = 0xFF09
KEY_LEFT = 0xFF51
KEY_ESCAPE = 0xFF1B
KEY_RETURN = 0xFF0D
KEY_BACKSPACE = 0xFF08
KEY_DOWN = 0xFF54
KEY_UP = 0xFF52
KEY_EQUAL = 0x3D
CONTROL_MASK = 1 << 2

ENTRY_ROLES = ("text", "entry", "password text", "editbar")
BUTTON_ROLES = ("push button", "toggle button", "button")
TAB_ROLES = ("page tab", "push button", "radio button", "toggle button")
OPTION_ROLES = ("radio button", "push button", "check box", "list item", "toggle button", "panel")

LIBRARY_CODE = "VLM01"
USER = "anggota"
PASSWORD = "rahasia123"
VOUCHER = "VELMORA10"
BOOK = "The Quiet Ocean"  # a free copy ready to borrow, three pages
WRONG_LIBRARY_CODE = "SALAH9"
FAQ_QUESTION = "Bagaimana cara meminjam buku?"
GENDERS = ("Tidak ingin menyebutkan", "Laki-laki", "Perempuan")  # the drop-down's items, in order


class JourneyError(Exception):
    pass


def now_mark():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


# ---------------------------------------------------------------------------------------------
# Driving


def focus_window_of(pid):
    """Gives the X input focus to the mapped top-level window whose _NET_WM_PID is pid, as a window
    manager does with a program's new window (the virtual X server runs none)."""
    import ctypes
    import ctypes.util

    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                     ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        return False
    try:
        root = x.XDefaultRootWindow(display)
        wm_pid = x.XInternAtom(display, b"_NET_WM_PID", 1)
        r, p = ctypes.c_ulong(), ctypes.c_ulong()
        children, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(display, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(children), ctypes.byref(n)):
            return False
        found = None
        for i in range(n.value):
            w = children[i]
            t, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
            data = ctypes.c_void_p()
            if wm_pid and x.XGetWindowProperty(display, w, wm_pid, 0, 1, 0, 6, ctypes.byref(t), ctypes.byref(fmt),
                                     ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) == 0 and data.value:
                if count.value == 1 and ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] == pid:
                    found = w
                x.XFree(data)
            if found:
                break
        if children:
            x.XFree(children)
        if not found:
            return False
        x.XRaiseWindow(display, found)
        x.XSetInputFocus(display, found, 1, 0)  # RevertToPointerRoot, CurrentTime
        x.XSync(display, 0)
        return True
    finally:
        x.XCloseDisplay(display)


class Driver:
    def __init__(self, orca_log, app_pid):
        import pyatspi  # Debian's python3-pyatspi, only needed to drive

        self.at = pyatspi
        self.orca_log = orca_log
        self.app_pid = app_pid
        self.app = None

    # -- the tree

    def find_app(self, timeout=30):
        def app():
            desktop = self.at.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                try:
                    if child is not None and child.get_process_id() == self.app_pid:
                        return child
                except Exception:
                    continue
            return None

        self.app = self.wait(app, timeout, "the app on the accessibility bus")
        frame = self.wait(lambda: self.frame(), timeout, "the app's window")
        if not self.states(frame).contains(self.at.STATE_ACTIVE):
            self.wait(lambda: focus_window_of(self.app_pid), timeout, "the app's X window")
            self.wait(lambda: self.states(frame).contains(self.at.STATE_ACTIVE), 10,
                      "the app's window to become active")
        return self.app

    def frame(self):
        try:
            for i in range(self.app.childCount):
                child = self.app.getChildAtIndex(i)
                if child is not None and self.showing(child):
                    return child
        except Exception:
            pass
        return None

    def states(self, node):
        try:
            return node.getState()
        except Exception:
            return None

    def showing(self, node):
        s = self.states(node)
        return s is not None and s.contains(self.at.STATE_SHOWING)

    def visible(self, node):
        """Shown, or only scrolled out of view (a screen reader reaches it with the focus)."""
        s = self.states(node)
        return s is not None and s.contains(self.at.STATE_VISIBLE)

    def nodes(self, root=None, limit=4000, every=False):
        """Visible nodes under root (`every`: all of them), depth first, at most `limit`."""
        out = []
        stack = [root or self.app]
        while stack and len(out) < limit:
            node = stack.pop()
            if node is None:
                continue
            try:
                count = node.childCount
            except Exception:
                continue
            out.append(node)
            children = []
            for i in range(count):
                try:
                    child = node.getChildAtIndex(i)
                except Exception:
                    continue
                if child is not None and (every or self.visible(child)):
                    children.append(child)
            stack.extend(reversed(children))
        return out

    @staticmethod
    def name(node):
        try:
            return node.name or ""
        except Exception:
            return ""

    @staticmethod
    def role(node):
        try:
            return node.getRoleName()
        except Exception:
            return "?"

    def find(self, name, roles=None, exact=True, every=False):
        for node in self.nodes(every=every):
            n = self.name(node)
            if (n == name if exact else name.lower() in n.lower()) and (
                roles is None or self.role(node) in roles
            ):
                return node
        return None

    def wait_for(self, name, roles=None, exact=True, timeout=15, every=False):
        return self.wait(lambda: self.find(name, roles, exact, every), timeout,
                         "a node named %r (%s)" % (name, ", ".join(roles or ["any role"])))

    def wait(self, probe, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            found = probe()
            if found:
                return found
            if time.monotonic() > deadline:
                raise JourneyError("waited %ss for %s" % (timeout, what))
            time.sleep(0.1)

    def dump(self, path):
        with open(path, "w") as out:
            for node in self.nodes(every=True):
                depth = 0
                parent = node
                while True:
                    try:
                        parent = parent.parent
                    except Exception:
                        break
                    if parent is None or depth > 60:
                        break
                    depth += 1
                flags = "" if self.showing(node) else " (hidden)" if not self.visible(node) \
                    else " (scrolled away)"
                out.write("%s%s %r%s\n" % ("  " * depth, self.role(node), self.name(node), flags))

    def find_package(self):
        for node in self.nodes():
            if re.match(r"\d+ [Tt]oken, Rp", self.name(node)):
                return node
        return None

    def back_to_tabs(self):
        """Back ("Kembali" or the reader's "Tutup", else Escape) until the main tabs show."""
        for _ in range(6):
            if self.find("Akun", TAB_ROLES):
                return
            back = self.find("Kembali", BUTTON_ROLES) or self.find("Tutup", BUTTON_ROLES)
            if back:
                self.press(back)
            else:
                self.key(KEY_ESCAPE)
            self.orca_quiet()
        self.wait_for("Akun", TAB_ROLES, timeout=5)

    def reader_command(self, name):
        """A command of the reader's bars, showing the bars first when they are hidden."""
        node = self.find(name, BUTTON_ROLES)
        if not node:
            self.press(self.wait_for("Tampilkan atau sembunyikan menu", BUTTON_ROLES))
            node = self.wait_for(name, BUTTON_ROLES, timeout=10)
        return node

    def current_page(self):
        """The reader's current page, from the page's name ("Halaman N")."""
        for node in self.nodes():
            match = re.fullmatch(r"Halaman (\d+)", self.name(node))
            if match:
                return int(match.group(1))
        return None

    # -- what a screen-reader user does

    def focus(self, node):
        try:
            return node.queryComponent().grabFocus()
        except Exception:
            return False

    def focused(self, node):
        s = self.states(node)
        return s is not None and s.contains(self.at.STATE_FOCUSED)

    def reach(self, node):
        """Moves the focus to the node as Orca's user does: straight there when it is in view (a
        review command), else by Tab until it is focused or scrolled into view. Orca says where
        the focus lands."""
        for _ in range(40):
            if self.focused(node):
                break
            if self.showing(node):
                self.focus(node)
                try:
                    self.wait(lambda: self.focused(node), 3, "the focus")
                except JourneyError:
                    pass  # not focusable: pressed where it is
                break
            self.key(KEY_TAB)
            self.orca_quiet(quiet=0.3, timeout=3)
        else:
            raise JourneyError("Tab never reached %r" % self.name(node))
        self.orca_quiet()

    def press(self, node):
        """Reaches the node, then does its press action (Enter on the focused control)."""
        self.reach(node)
        self.act(node)

    def act(self, node):
        """The node's press action."""
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        for wanted in ("press", "click", "activate", "toggle", "jump"):
            if wanted in names:
                return action.doAction(names.index(wanted))
        if names:
            return action.doAction(0)
        raise JourneyError("%r has no action" % self.name(node))

    def key(self, keysym):
        self.at.Registry.generateKeyboardEvent(keysym, None, self.at.KEY_SYM)

    def key_with_control(self, keysym):
        """The key with Ctrl held (Ctrl locked around it, released after)."""
        self.at.Registry.generateKeyboardEvent(CONTROL_MASK, None, self.at.KEY_LOCKMODIFIERS)
        try:
            self.key(keysym)
        finally:
            self.at.Registry.generateKeyboardEvent(CONTROL_MASK, None,
                                                   self.at.KEY_UNLOCKMODIFIERS)

    def type_text(self, text):
        for ch in text:
            self.at.Registry.generateKeyboardEvent(ord(ch), None, self.at.KEY_SYM)

    def field_text(self, node):
        try:
            t = node.queryText()
            return t.getText(0, t.characterCount)
        except Exception:
            return None

    def description(self, node):
        try:
            return node.description or ""
        except Exception:
            return ""

    def clear(self, field):
        """Empties the focused field by BackSpace, as a member does."""
        self.focus(field)
        for _ in range(len(self.field_text(field) or "") + 2):
            self.key(KEY_BACKSPACE)
        self.wait(lambda: self.field_text(field) == "", 5, "%r to be empty" % self.name(field))

    def fill(self, field, text):
        """Focuses a field and types into it, as a member does; waits until the field holds it."""
        self.focus(field)
        self.wait(lambda: self.states(field).contains(self.at.STATE_FOCUSED), 5,
                  "the focus on %r" % self.name(field))
        self.orca_quiet()  # a member hears where he is before he types
        self.type_text(text)
        # A password field reads back dots, or nothing: its length tells it holds the text.
        hidden = self.role(field) == "password text"
        self.wait(lambda: len(self.field_text(field) or "") >= len(text) if hidden else
                  (self.field_text(field) or "").endswith(text), 5,
                  "%r to hold what was typed" % self.name(field))

    # -- Orca

    def orca_quiet(self, quiet=0.8, timeout=10):
        """Waits until Orca's log has not grown for `quiet` seconds: Orca has handled every event."""
        deadline = time.monotonic() + timeout
        last = (-1, time.monotonic())
        while time.monotonic() < deadline:
            size = os.path.getsize(self.orca_log)
            if size != last[0]:
                last = (size, time.monotonic())
            elif time.monotonic() - last[1] >= quiet:
                return True
            time.sleep(0.05)
        return False


def drive(args):
    driver = Driver(args.orca_log, args.app_pid)
    marks = {"steps": [], "error": None}
    run_dir = os.path.dirname(os.path.abspath(args.marks))

    def save():
        with open(args.marks, "w") as out:
            json.dump(marks, out, indent=1)

    class step:
        def __init__(self, name, **extra):
            self.entry = {"name": name, "start": None, "end": None}
            self.entry.update(extra)

        def __enter__(self):
            driver.orca_quiet()
            self.entry["start"] = now_mark()
            marks["steps"].append(self.entry)
            save()
            return self.entry

        def __exit__(self, *exc):
            driver.orca_quiet()
            self.entry["end"] = now_mark()
            save()
            return False

    try:
        journey(driver, step)
    except Exception as error:  # the report still shows what was spoken until here
        marks["error"] = "%s: %s" % (type(error).__name__, error)
        if marks["steps"] and marks["steps"][-1]["end"] is None:
            marks["steps"][-1]["end"] = now_mark()
        try:
            driver.dump(os.path.join(run_dir, "tree-at-error.txt"))
        except Exception:
            pass
        save()
        print("orca-journey: %s" % marks["error"], file=sys.stderr)
        return 1
    save()
    return 0


def journey(d, step):
    """A wrong library code, sign-in, a voucher, a borrow, page turns, a corrected go-to page, zoom,
    a search with and without hits, the payment page, a question opened and closed, a drop-down
    value chosen by keys. Each step's `expect` names what
    the report looks for in what Orca spoke during it."""
    with step("app started: the library code screen"):
        d.find_app()
        code = d.wait_for("Kode Perguruan Tinggi", ENTRY_ROLES, timeout=40)

    with step("wrong library code typed and sent", expect="field error") as entry:
        d.fill(code, WRONG_LIBRARY_CODE)
        d.press(d.wait_for("Lanjut", BUTTON_ROLES))
        d.wait(lambda: "tidak ditemukan" in d.description(code), 20, "the code's error")
        entry["error"] = d.description(code)

    with step("library code typed and sent"):
        d.clear(code)
        d.fill(code, LIBRARY_CODE)
        d.press(d.wait_for("Lanjut", BUTTON_ROLES))
        user = d.wait_for("Username", ENTRY_ROLES, timeout=20)

    with step("sign-in typed"):
        d.fill(user, USER)
        d.fill(d.wait_for("Password", ENTRY_ROLES), PASSWORD)
        sign_in = d.wait_for("Masuk", BUTTON_ROLES)
        d.reach(sign_in)

    with step("sign-in pressed: the home", expect="anything"):
        d.act(sign_in)
        d.wait_for("Akun", TAB_ROLES, timeout=30)

    with step("the token page opened"):
        d.press(d.wait_for("Akun", TAB_ROLES))
        d.press(d.wait_for("Token Saya", timeout=20, every=True))
        voucher = d.wait_for("Kode Voucher", ENTRY_ROLES, timeout=20)
        d.fill(voucher, VOUCHER)
        redeem = d.wait_for("Redeem Voucher", BUTTON_ROLES)
        d.reach(redeem)

    with step("voucher redeemed", expect="voucher notice"):
        d.act(redeem)
        # Redeemed: the field is emptied.
        d.wait(lambda: d.field_text(voucher) == "", 20, "the voucher field to be emptied")

    with step("back to the home: a book"):
        d.back_to_tabs()
        d.press(d.wait_for("Beranda", TAB_ROLES))
        d.press(d.wait_for(BOOK, ("push button",), timeout=30, every=True))
        borrow = d.wait_for("Pinjam / Sewa Buku", BUTTON_ROLES, timeout=30, every=True)
        d.reach(borrow)

    with step("the borrow sheet opened", expect="borrow sheet"):
        d.act(borrow)
        free = d.wait_for("Pinjam (Gratis)", OPTION_ROLES, exact=False, timeout=20)

    with step("free borrowing chosen"):
        d.press(free)
        send = d.wait_for("Kirim", BUTTON_ROLES)
        d.reach(send)

    with step("borrowing sent: the reader", expect="anything"):
        d.act(send)
        d.wait(lambda: d.current_page(), 40, "the reader's page")

    for how in ("press", "press", "key"):  # 1 to 2, 2 to 3, then back to 2 by the Left key
        before = d.current_page()
        if how == "press":
            target = d.wait_for("Halaman berikutnya", BUTTON_ROLES, every=True)
        else:
            target = d.wait_for("Halaman buku", exact=False, every=True)
        d.reach(target)
        with step("page turned (%s)" % ("press action" if how == "press" else "Left key"),
                  expect="page number") as entry:
            if how == "press":
                d.act(target)
            else:
                d.key(KEY_LEFT)
            try:
                d.wait(lambda: d.current_page() not in (None, before), 8, "the next page")
            except JourneyError:
                pass  # the report says it did not turn
            entry["page"] = d.current_page()
            entry["from_page"] = before

    with step("go-to page opened"):
        d.press(d.reader_command("Menuju halaman"))
        page_field = d.wait_for("Halaman", ENTRY_ROLES, timeout=10)
        d.focus(page_field)
        d.wait(lambda: d.focused(page_field), 5, "the focus on the page field")

    with step("page 99 typed: corrected to the last", expect="page corrected") as entry:
        d.clear(page_field)
        d.type_text("99")
        d.wait(lambda: (d.field_text(page_field) or "99") not in ("", "9", "99"), 5,
               "the page field's correction")
        entry["shown"] = d.field_text(page_field)

    with step("corrected page sent", expect="page number") as entry:
        entry["from_page"] = d.current_page()
        d.press(d.wait_for("Cari", BUTTON_ROLES))
        try:
            d.wait(lambda: d.current_page() not in (None, entry["from_page"]), 8, "the page")
        except JourneyError:
            pass
        entry["page"] = d.current_page()

    with step("zoomed in by Ctrl+=", expect="zoom"):
        d.reach(d.wait_for("Halaman buku", exact=False, every=True))
        d.key_with_control(KEY_EQUAL)

    with step("search opened"):
        d.press(d.reader_command("Cari dalam buku"))
        search = d.wait_for("Pencarian", ENTRY_ROLES, timeout=10)

    with step("a word in the book searched", expect="search hits"):
        d.fill(search, "Halaman")
        d.key(KEY_RETURN)
        d.wait(lambda: any(re.fullmatch(r"\d+ / \d+", d.name(n)) for n in d.nodes()), 15,
               "the search hits")

    with step("a word not in the book searched", expect="search no hits"):
        d.press(d.wait_for("Hapus Teks", BUTTON_ROLES))
        d.wait(lambda: d.field_text(search) == "", 5, "the search field to be emptied")
        d.fill(search, "zebra")
        d.key(KEY_RETURN)
        d.wait(lambda: d.find("Kata tidak ditemukan", exact=False, every=True), 15,
               "the search's outcome")

    with step("search closed"):
        d.press(d.wait_for("Tutup pencarian", BUTTON_ROLES))

    with step("back to the token page: a package"):
        d.back_to_tabs()
        d.press(d.wait_for("Akun", TAB_ROLES))
        d.press(d.wait_for("Token Saya", timeout=20, every=True))
        d.press(d.wait_for("Beli Token dengan Uang", BUTTON_ROLES, timeout=20, every=True))
        package = d.wait(lambda: d.find_package(), 20, "a token package")
        d.press(package)
        qris = d.wait_for("QRIS", timeout=20)
        d.reach(qris)

    with step("QRIS chosen: the payment page", expect="payment amount"):
        d.act(qris)
        d.wait_for("Cek Status Pembayaran", BUTTON_ROLES, timeout=30, every=True)

    # The sample service reports the order paid on its third status check (one each 5 s).
    with step("paid: back on the token page", expect="payment notice"):
        d.wait_for("Redeem Voucher", BUTTON_ROLES, timeout=45, every=True)

    with step("the help screen: a question"):
        d.back_to_tabs()
        d.press(d.wait_for("Akun", TAB_ROLES))
        d.press(d.wait_for("Pusat Bantuan", timeout=20, every=True))
        card = d.wait_for(FAQ_QUESTION, timeout=20, every=True)
        d.reach(card)

    for opened in (True, False):
        with step("question pressed: %s" % ("opened" if opened else "closed"),
                  expect="expanded" if opened else "collapsed"):
            d.act(card)
            state = d.at.STATE_EXPANDED
            d.wait(lambda: d.states(card).contains(state) == opened, 5, "the card's state")

    with step("edit profile: the gender drop-down"):
        d.back_to_tabs()
        d.press(d.wait_for("Akun", TAB_ROLES))
        d.press(d.wait_for("Ubah Profil", timeout=20, every=True))
        combo = d.wait_for("Jenis Kelamin", ("combo box",), timeout=20, every=True)
        d.reach(combo)

    with step("drop-down opened", expect="anything"):
        # The pointer rests in the screen's corner, off the list: a row under it takes the
        # highlight back from the keys.
        d.at.Registry.generateMouseEvent(0, 0, "abs")
        d.act(combo)
        d.wait_for("Laki-laki", OPTION_ROLES, timeout=10)

    with step("a value chosen by keys", expect="chosen value") as entry:
        before = d.description(combo)
        # One step towards the other end of the list from the value it holds.
        d.key(KEY_UP if before == GENDERS[-1] else KEY_DOWN)
        d.orca_quiet(quiet=0.3, timeout=3)
        d.key(KEY_RETURN)
        d.wait(lambda: not d.find("Laki-laki", OPTION_ROLES), 10, "the list to close")
        d.wait(lambda: d.description(combo) not in ("", before), 5, "the chosen value")
        entry["chosen"] = d.description(combo)


# ---------------------------------------------------------------------------------------------
# Reading what Orca spoke

# "HH:MM:SS.micro - SPEECH OUTPUT: 'what was said'", then the voice it was said in, if any.
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s?(?:\{.*\}|None)?$")


def spoken(orca_log):
    """(time of day, utterance) for each SPEECH OUTPUT line of Orca's log."""
    with open(orca_log, errors="replace") as log:
        return [(m.group(1), m.group(2)) for m in map(SPEECH.match, log) if m]


def expectation(step):
    """(what is expected, whether it held) for a step that expects something, else None."""
    said = step["said"]
    kind = step.get("expect")
    if kind == "anything":
        return "something is spoken", bool(said)
    if kind == "borrow sheet":
        return "the sheet or one of its choices is spoken", any(
            n in t.lower() for t in said for n in ("pinjam atau sewa", "pinjam (gratis)", "sewa "))
    if kind == "voucher notice":
        notices = ("Voucher berhasil digunakan", "Voucher sudah pernah digunakan",
                   "Kode voucher tidak ditemukan")
        return "a voucher notice is spoken", any(n.lower() in t.lower() for t in said
                                                 for n in notices)
    if kind == "page number":
        page, before = step.get("page"), step.get("from_page")
        if page is None or page == before:
            return "the page turns and its number is spoken (it did not turn)", False
        number = re.compile(r"(?<!\d)%d(?!\d)" % page)
        return "page %d is spoken" % page, any(number.search(t) for t in said)
    if kind == "payment notice":
        return '"Pembayaran berhasil" is spoken', any("pembayaran berhasil" in t.lower()
                                                     for t in said)
    if kind == "field error":
        error = step.get("error") or ""
        return 'the field\'s error (%s) is spoken' % (error or "none"), bool(error) and any(
            error.lower() in t.lower() for t in said)
    if kind == "page corrected":
        shown = step.get("shown") or "?"
        return '"Halaman terakhir %s" is spoken' % shown, any(
            ("halaman terakhir %s" % shown).lower() in t.lower() for t in said)
    if kind == "zoom":
        return '"Perbesaran …" is spoken', any(re.search(r"perbesaran \d+", t.lower())
                                                 for t in said)
    if kind == "search hits":
        return '"Hasil 1 dari …" is spoken', any(re.search(r"hasil 1 dari \d+", t.lower())
                                                  for t in said)
    if kind == "search no hits":
        return '"Kata tidak ditemukan" is spoken', any("kata tidak ditemukan" in t.lower()
                                                      for t in said)
    if kind in ("expanded", "collapsed"):
        word = re.compile(r"\b%s\b" % kind)
        return '"%s" is spoken' % kind, any(word.search(t.lower()) for t in said)
    if kind == "chosen value":
        chosen = step.get("chosen") or ""
        return 'the chosen value (%s) is spoken' % (chosen or "none"), bool(chosen) and any(
            chosen.lower() in t.lower() for t in said)
    if kind == "payment amount":
        return '"Total Pembayaran" is spoken', any("total pembayaran" in t.lower() for t in said)
    return None


def report(args):
    with open(args.marks) as f:
        marks = json.load(f)
    utterances = spoken(args.orca_log)
    print("== What Orca spoke, step by step")
    for s in marks["steps"]:
        end = s["end"] or "99"
        s["said"] = [t for when, t in utterances if s["start"] <= when <= end]
        print("-- %s" % s["name"])
        for text in s["said"]:
            print("     %s" % json.dumps(text, ensure_ascii=False))
        if not s["said"]:
            print("     (nothing)")
    if marks.get("error"):
        print("!! the journey stopped early: %s" % marks["error"])

    print("== Expectations")
    held, missed = [], []
    for s in marks["steps"]:
        result = expectation(s)
        if result is None:
            continue
        what, ok = result
        (held if ok else missed).append("%s: %s" % (s["name"], what))
        print("%s  %s: %s" % ("held  " if ok else "MISSED", s["name"], what))
    if marks.get("error"):
        missed.append("the journey ran to its end")
        print("MISSED  the journey ran to its end")
    print("orca-journey: %s: %d passed, %d failed (%d things spoken in all)" % (
        "PASS" if not missed else "FAIL", len(held), len(missed), len(utterances)))
    return 0 if not missed else 1


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    d = sub.add_parser("drive")
    d.add_argument("--orca-log", required=True)
    d.add_argument("--marks", required=True)
    d.add_argument("--app-pid", type=int, required=True)
    r = sub.add_parser("report")
    r.add_argument("--orca-log", required=True)
    r.add_argument("--marks", required=True)
    args = parser.parse_args()
    return drive(args) if args.command == "drive" else report(args)


if __name__ == "__main__":
    sys.exit(main())
