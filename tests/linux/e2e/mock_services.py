"""What the system and the desktop session were asked: the mock logind on the harness's private system
bus, and the desktop portal's idle inhibitor mocked on the session bus."""

import os
import sys

import dbus

from report import check, holds_for, wait_for


class Logind:
    MANAGER = "org.freedesktop.login1.Manager"

    def __init__(self, work):
        address = os.environ.get("DBUS_SYSTEM_BUS_ADDRESS", "")
        # Session requests go to the mock on the harness's private bus only, never to the machine's.
        if not address.startswith("unix:path=" + work + "/"):
            sys.exit("FAIL DBUS_SYSTEM_BUS_ADDRESS (%r) is not the private bus in %s" % (address, work))
        self.bus = dbus.bus.BusConnection(address)
        obj = self.bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        self.mock = dbus.Interface(obj, "org.freedesktop.DBus.Mock")
        self.manager = dbus.Interface(obj, self.MANAGER)

    def calls(self, method):
        def plain(value):
            return bool(value) if isinstance(value, dbus.Boolean) else str(value) if isinstance(value, dbus.String) else value

        return [[plain(a) for a in args] for _, args in self.mock.GetMethodCalls(method)]

    def refuse(self, method, signature, error, message):
        self.mock.AddMethod(self.MANAGER, method, signature, "",
                            "raise dbus.exceptions.DBusException(%r, name=%r)" % (message, error))

    def give_session(self, session, pid):
        """Adds `session` and makes GetSessionByPID name it for `pid` alone (another process: none)."""
        path = self.mock.AddSession(session, "seat0", dbus.UInt32(os.getuid()), "user", True)
        self.mock.AddMethod(self.MANAGER, "GetSessionByPID", "u", "o",
                            "if args[0] != %d: raise dbus.exceptions.DBusException('no session', "
                            "name='org.freedesktop.login1.NoSessionForPID')\nret = %r" % (pid, str(path)))

    def inhibitors(self):
        return [(str(what), str(mode)) for what, _, _, mode, _, _ in self.manager.ListInhibitors()]

    def holds_idle_block(self):
        return ("idle", "block") in self.inhibitors()


class SessionInhibitors:
    """The desktop portal's Inhibit, mocked on the session's private bus by harness.sh: what it was asked."""

    def __init__(self, work):
        self.log = os.path.join(work, "session-inhibitors.log")

    def calls(self):
        with open(self.log, encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip() and line.strip() != "ready"]

    def requests(self):
        """The request object of each Inhibit, in order; each asked for the idle flag (8) with a reason."""
        return [c.rsplit(" -> ", 1)[1] if c.startswith("portal Inhibit '' 8 True -> ") else "bad: " + c
                for c in self.calls() if c.startswith("portal Inhibit")]

    def closes(self):
        return [c.split(" ", 2)[2] for c in self.calls() if c.startswith("portal Close")]

    def check_none(self, when):
        check(self.calls() == [], "no session inhibitor %s: %s" % (when, self.calls()))

    def check_held(self):
        """One schedule pending: one inhibitor asked for, none released."""
        check(wait_for(lambda: len(self.requests()) == 1, 3) and self.closes() == []
              and not self.requests()[0].startswith("bad"),
              "while pending the desktop session's idle inhibitor is held: %s" % self.calls())

    def check_released(self, when):
        """Every inhibitor asked for was released, exactly once."""
        check(wait_for(lambda: len(self.closes()) >= len(self.requests()) >= 1, 3)
              and holds_for(lambda: self.closes() == self.requests(), 0.3),
              "%s the session inhibitor is released exactly once: %s" % (when, self.calls()))
