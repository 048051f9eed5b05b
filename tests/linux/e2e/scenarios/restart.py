"""重启计算机: at the target second logind is asked once, without interaction, for it (session_tasks.py)."""

from session_tasks import session_task


def scenario(args, tables):
    session_task("restart", args, tables)
