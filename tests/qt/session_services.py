#!/usr/bin/python3
# The desktop session's idle inhibitors, mocked on the bus DBUS_SESSION_BUS_ADDRESS names (a private one
# the test started): the desktop portal, GNOME's session manager and org.freedesktop.PowerManagement.
# Usage: session_services.py LOG portal=ok gnome=error pm=hang ...
#   ok     answers every call (a new cookie or request object per Inhibit)
#   error  answers Inhibit with org.freedesktop.DBus.Error.AccessDenied
#   hang   never answers Inhibit
# A service left out is not on the bus. Every call is appended to LOG as one line, e.g.
#   gnome Inhibit hezhou-timer 0 8 -> 1
#   gnome Uninhibit 1
#   portal Close /org/freedesktop/portal/desktop/request/1
# and "ready" once every name is owned.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

log_path = sys.argv[1]
behaviour = dict(arg.split("=", 1) for arg in sys.argv[2:])


def log(line):
    with open(log_path, "a", encoding="utf-8") as f:
        f.write(line + "\n")


class Refused(dbus.exceptions.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.AccessDenied"


counter = [0]


def answer(service, reply_cb, value):
    how = behaviour[service]
    if how == "error":
        raise Refused("refused")
    if how == "hang":
        return  # the caller's timeout decides
    reply_cb(value)


class Request(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        log("portal Close " + self.path)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Inhibit", in_signature="sua{sv}", out_signature="o",
                         async_callbacks=("reply_cb", "error_cb"))
    def Inhibit(self, window, flags, options, reply_cb, error_cb):
        counter[0] += 1
        path = "/org/freedesktop/portal/desktop/request/%d" % counter[0]
        if behaviour["portal"] == "ok":
            request = Request(self.connection, path)
            request.path = path
        log("portal Inhibit %r %d %s -> %s" % (str(window), flags, "reason" in options, path))
        answer("portal", reply_cb, dbus.ObjectPath(path))


class Gnome(dbus.service.Object):
    @dbus.service.method("org.gnome.SessionManager", in_signature="susu", out_signature="u",
                         async_callbacks=("reply_cb", "error_cb"))
    def Inhibit(self, app, xid, reason, flags, reply_cb, error_cb):
        counter[0] += 1
        log("gnome Inhibit %s %d %d -> %d" % (app, xid, flags, counter[0]))
        answer("gnome", reply_cb, dbus.UInt32(counter[0]))

    @dbus.service.method("org.gnome.SessionManager", in_signature="u", out_signature="")
    def Uninhibit(self, cookie):
        log("gnome Uninhibit %d" % cookie)


class PowerManagement(dbus.service.Object):
    @dbus.service.method("org.freedesktop.PowerManagement.Inhibit", in_signature="ss", out_signature="u",
                         async_callbacks=("reply_cb", "error_cb"))
    def Inhibit(self, app, reason, reply_cb, error_cb):
        counter[0] += 1
        log("pm Inhibit %s -> %d" % (app, counter[0]))
        answer("pm", reply_cb, dbus.UInt32(counter[0]))

    @dbus.service.method("org.freedesktop.PowerManagement.Inhibit", in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        log("pm UnInhibit %d" % cookie)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
names = []
if "portal" in behaviour:
    Portal(bus, "/org/freedesktop/portal/desktop")
    names.append(dbus.service.BusName("org.freedesktop.portal.Desktop", bus))
if "gnome" in behaviour:
    Gnome(bus, "/org/gnome/SessionManager")
    names.append(dbus.service.BusName("org.gnome.SessionManager", bus))
if "pm" in behaviour:
    PowerManagement(bus, "/org/freedesktop/PowerManagement/Inhibit")
    names.append(dbus.service.BusName("org.freedesktop.PowerManagement", bus))
log("ready")
GLib.MainLoop().run()
