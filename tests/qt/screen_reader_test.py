#!/usr/bin/python3
# The windows as a screen reader meets them. The program runs on a private X server (Xvfb) with a
# private session bus, and this script reads its accessibility tree through AT-SPI, the bus that
# Linux screen readers listen to: every node's role, name and description against the tables
# below, in the tree's order, for the main window, the notice and the about box. The pictures are
# decoration and must not be in the tree at all.
#
# The tables are in Portuguese, the program's own language. The program runs once for each case of
# the user's locale settings below: where they ask for English, the tables are read through the
# English catalogue, and every text must be its translation.
#
# Usage: screen_reader_test.py PROGRAM CATALOGUE.po
#
# Debian's interpreter on purpose: python3-pyatspi installs into it, not into whatever python3
# comes first on PATH.
import difflib
import gettext
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 20
DISPLAYS = range(80, 90)

XP_HINT = "Digite aqui o XP obtido pelo personagem na classe à esquerda"
BONUS_HINT = "Digite aqui o bônus em % que seu personagem tem em cima de seu XP"
CLASS_HINT = "Selecione a classe do personagem"


def grid_row(first_label, xp_label, which):
    return [
        (2, "label", first_label, ""),
        (2, "label", xp_label, ""),
        (2, "label", "Bônus (%):", ""),
        (2, "combo box", f"Classe ({which})", CLASS_HINT),
        (2, "text", f"Experiência ({which})", XP_HINT),
        (2, "text", f"Bônus em % ({which})", BONUS_HINT),
    ]


# (depth, role, name, description) of every node, in the tree's order; a name may be a pattern.
# A drop-down list counts as one node: what is inside it is the class names, not the window's.
MAIN_WINDOW = [
    (0, "frame", "Verolune", ""),
    (1, "push button", "Fechar", "Fechar o Verolune"),
    (1, "push button", "Ajuda", "Abrir a ajuda do Verolune"),
    (1, "push button", "Converter", "Converter o personagem"),
    (1, "push button", "Limpar", "Limpar todos os campos"),
    (1, "push button", "Sobre", "Sobre o programa"),
    (1, "panel", "AD&D 2ª Edição", ""),
    (2, "panel", "Tipo de personagem (Classe)", "Selecione aqui o tipo de classe de seu personagem"),
    (3, "radio button", "Simples", ""),
    (3, "radio button", "Dupla", ""),
    (3, "radio button", "Multi", ""),
    *grid_row("Classe principal:", "Experiência (principal):", "principal"),
    *grid_row("Classe secundária:", "Experiência (secundária):", "secundária"),
    *grid_row("Classe terciária:", "Experiência (terciária):", "terciária"),
    (1, "panel", "D&D 3ª Edição", ""),
    (2, "label", "Nível:", ""),
    (2, "label", "Experiência:", ""),
    (2, "text", "Nível", ""),
    (2, "text", "Experiência", ""),
]
NOTICE = [
    (0, "dialog", "Aviso", ""),
    (1, "push button", "OK", "Fechar o aviso"),
    (1, "label", "Preencha todos os campos!!", ""),
]
ABOUT = [
    (0, "dialog", "Sobre o Verolune", ""),
    (1, "label", re.compile(r"Verolune \d+\.\d+"), ""),
    (1, "label", "Programado por:", ""),
    (1, "label", "Equipe Verolune", ""),
    (1, "label", "Data:", ""),
    (1, "label", re.compile(r"\d\d/\d\d/\d{4}"), ""),
    (1, "label", "E-mail:", ""),
    (1, "label", "Pelo site do projeto Verolune", ""),
    (1, "label", "AD&D e D&D são marcas registradas de seu proprietário. Todos os direitos reservados.", ""),
]

# The locale settings a user may have, and the language the windows must speak under them. A
# locale need not be installed: the program reads the settings' names, not the locale's data.
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
LANGUAGE_CASES = [
    ("an English locale", {"LANG": "en_US.UTF-8"}, "en"),
    ("the C locale", {"LANG": "C"}, "pt"),
    ("no locale at all", {}, "pt"),
    ("Brazilian Portuguese", {"LANG": "pt_BR.UTF-8"}, "pt"),
    ("European Portuguese", {"LANG": "pt_PT.UTF-8"}, "pt"),
    ("French, which the program does not speak", {"LANG": "fr_FR.UTF-8"}, "pt"),
    ("LANGUAGE's list before the locale", {"LANGUAGE": "fr:en", "LANG": "pt_BR.UTF-8"}, "en"),
    ("LC_ALL over LANG", {"LC_ALL": "pt_BR.UTF-8", "LANG": "en_GB.UTF-8"}, "pt"),
    ("LC_MESSAGES over LANG", {"LC_MESSAGES": "en_US.UTF-8", "LANG": "pt_BR.UTF-8"}, "en"),
]

# Roles a reader announces as a picture.
PICTURE_ROLES = {"image", "icon", "animation", "canvas"}


class Failure(Exception):
    pass


def wait_for(what, probe):
    """The first true value of probe(), tried until the deadline."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"waited {WAIT_SECONDS} s for {what} in vain")
        time.sleep(0.05)


class Processes:
    """The helper processes, each the first of a process group, which ends with it."""

    def __init__(self, folder):
        self.folder = folder
        self.started = []

    def start(self, name, command, env, announce=None):
        """Starts command. With announce, adds the options announce(fd) that have the process
        write a line on the pipe fd once it is ready (a display number, a bus address), waits for
        that line and returns it."""
        reader = writer = None
        if announce:
            reader, writer = os.pipe()
            command = command + announce(writer)
        with open(self.log_path(name), "wb") as log:
            try:
                process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                           stderr=subprocess.STDOUT, start_new_session=True,
                                           pass_fds=() if writer is None else (writer,))
            finally:
                if writer is not None:
                    os.close(writer)
        self.started.append(process)
        if reader is None:
            return process
        try:
            return self.read_line(name, reader, process)
        finally:
            os.close(reader)

    def read_line(self, name, reader, process):
        line = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([reader], [], [], left)[0]:
                raise Failure(f"{name} was not ready within {WAIT_SECONDS} s:\n{self.log(name)}")
            chunk = os.read(reader, 256)
            if not chunk:
                raise Failure(f"{name} ended with status {process.wait()}:\n{self.log(name)}")
            line += chunk
        return line.decode().strip()

    def log_path(self, name):
        return os.path.join(self.folder, name + ".log")

    def log(self, name):
        with open(self.log_path(name), errors="replace") as log:
            return log.read()

    def stop(self, process):
        """Ends one process's group, as stop_all does."""
        self._end(process)
        self.started.remove(process)

    def _end(self, process):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                return
            try:
                process.wait(timeout=5)
                return
            except subprocess.TimeoutExpired:
                pass

    def stop_all(self):
        # Whole groups, the last started first: the session bus's holds the accessibility bus and
        # its registry, which it started on demand. A second stop does not cut this short.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        for process in reversed(self.started):
            self._end(process)


def isolated_environment(folder):
    """This environment less the desktop's: no bus, display, settings or Qt options of its own."""
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("DBUS_", "AT_SPI", "WAYLAND", "XDG_", "QT_"))
           and key not in ("DISPLAY", "XAUTHORITY")}
    for name in ("runtime", "config", "cache", "data"):
        os.mkdir(os.path.join(folder, name), 0o700)
    env.update(XDG_RUNTIME_DIR=os.path.join(folder, "runtime"),
               XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_CACHE_HOME=os.path.join(folder, "cache"),
               XDG_DATA_HOME=os.path.join(folder, "data"),
               # The accessibility bus's launcher reads settings: from memory, not a dconf service.
               GSETTINGS_BACKEND="memory")
    return env


def rows(accessible, depth=0):
    """(depth, role, name, description) of accessible and every node below it, lists as one."""
    role = accessible.get_role_name()
    yield depth, role, accessible.get_name(), accessible.get_description()
    if role == "combo box":
        return
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            yield depth + 1, "(no such child)", "", ""
        else:
            yield from rows(child, depth + 1)


def pictures(accessible, path):
    """Where below accessible a reader would meet a picture, inside lists too."""
    found = []
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            continue
        here = f"{path} > {child.get_role_name()} {child.get_name()!r}"
        if child.get_role_name() in PICTURE_ROLES:
            found.append(here)
        found += pictures(child, here)
    return found


def line(depth, role, name, description):
    return f"{'  ' * depth}{role} | {name} | {description}"


def differences(title, expected, window):
    """What a reader meets in window that the table does not say, as a diff; empty when alike."""
    actual = list(rows(window))
    wanted = []
    for depth, role, name, description in expected:
        if isinstance(name, re.Pattern):
            # The name read that fits, so that only a real difference shows in the diff.
            fits = [seen for seen_depth, seen_role, seen, _ in actual
                    if (seen_depth, seen_role) == (depth, role) and name.fullmatch(seen)]
            name = fits[0] if fits else f"/{name.pattern}/"
        wanted.append(line(depth, role, name, description))
    diff = list(difflib.unified_diff(wanted, [line(*row) for row in actual], "expected", "read", lineterm=""))
    found = pictures(window, f"{window.get_role_name()} {window.get_name()!r}")
    report = []
    if diff:
        report.append(f"{title}: the tree differs from the table (role | name | description)")
        report += diff
    if found:
        report.append(f"{title}: pictures a reader would announce:")
        report += found
    return report


class Catalogue:
    """The English catalogue, compiled with msgfmt and read as gettext reads it."""

    def __init__(self, po_path, folder):
        mo_path = os.path.join(folder, "en.mo")
        subprocess.run(["msgfmt", "-o", mo_path, po_path], check=True)
        with open(mo_path, "rb") as mo:
            self.translations = gettext.GNUTranslations(mo)

    def table(self, rows):
        """rows with every name and description in English; patterns stay as they are."""
        def english(text):
            return text if isinstance(text, re.Pattern) or not text else self.text(text)
        return [(depth, role, english(name), english(description)) for depth, role, name, description in rows]

    def text(self, shown):
        """The English of a text as the window shows it. The catalogue holds a label's text as the
        design writes it, with "&&" for each "&" shown."""
        english = self.translations.gettext(shown)
        if english == shown and "&" in shown:
            english = self.translations.gettext(shown.replace("&", "&&")).replace("&&", "&")
        return english


def x_server_name(display):
    """The name of the X server of a display, which names its log."""
    return f"Xvfb{display}"


def start_display(processes, env):
    """A private X server that answers, on the first display of the range that works: never :0,
    which a desktop or a CI host may hold out of sight of this /tmp. No reset when the last client
    leaves, as the accessibility bus's launcher comes and goes."""
    tried = []
    for number in DISPLAYS:
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        name = x_server_name(f":{number}")
        try:
            processes.start(name, ["Xvfb", f":{number}", "-nolisten", "tcp", "-noreset",
                                   "-screen", "0", "1024x768x24"], env, lambda fd: ["-displayfd", str(fd)])
        except Failure as failure:
            tried.append(str(failure))
            continue
        probe = subprocess.run(["xprop", "-root", "-display", f":{number}"], env=env, capture_output=True,
                               text=True, timeout=WAIT_SECONDS)
        if probe.returncode == 0:
            return f":{number}"
        tried.append(f"{name} took no connection ({probe.stderr.strip()}):\n{processes.log(name)}")
        processes.stop(processes.started[-1])
    raise Failure("no private X display answered:\n" + "\n".join(tried))


def check(program, catalogue_path):
    folder = tempfile.mkdtemp(prefix="verolune-screen-reader-")
    processes = Processes(folder)
    try:
        env = isolated_environment(folder)
        catalogue = Catalogue(catalogue_path, folder)
        env["DISPLAY"] = start_display(processes, env)
        # The accessibility bus starts from this bus on demand, as on a desktop.
        env["DBUS_SESSION_BUS_ADDRESS"] = processes.start(
            "dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile"], env,
            lambda fd: [f"--print-address={fd}"])

        os.environ.clear()
        os.environ.update(env)
        # Only now: they read the environment when first loaded.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib

        # The notice and the about box run modally inside the click, and Qt answers an action only
        # once it returns: the press is sent without waiting for the answer.
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        accessibility_bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

        def read_windows(case, settings, language):
            """What differs from the tables, with the program run under settings."""
            program_env = {key: value for key, value in env.items() if key not in LOCALE_VARIABLES}
            program_env.update(settings, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            verolune = processes.start("verolune", [program], program_env)
            try:
                return read_program(verolune, language)
            except Failure as failure:
                raise Failure(f"under {case}: {failure}") from None
            finally:
                processes.stop(verolune)

        def read_program(verolune, language):
            if language == "en":
                def text(portuguese):
                    return catalogue.text(portuguese)

                def table(rows):
                    return catalogue.table(rows)
            else:
                def text(portuguese):
                    return portuguese

                def table(rows):
                    return rows

            def program_alive():
                if verolune.poll() is not None:
                    raise Failure(f"the program ended with status {verolune.returncode}:\n{processes.log('verolune')}"
                                  f"\nThe X server's log:\n{processes.log(x_server_name(env['DISPLAY']))}")

            def application():
                program_alive()
                desktop = Atspi.get_desktop(0)
                for index in range(desktop.get_child_count()):
                    candidate = desktop.get_child_at_index(index)
                    if candidate is not None and candidate.get_process_id() == verolune.pid:
                        return candidate
                return None

            app = wait_for("the program on the accessibility bus", application)
            # Every answer from the program as it is now, none from what an earlier question cached.
            app.set_cache_mask(Atspi.Cache.NONE)

            def window(name):
                program_alive()
                for index in range(app.get_child_count()):
                    candidate = app.get_child_at_index(index)
                    if candidate is not None and candidate.get_name() == name \
                            and candidate.get_state_set().contains(Atspi.StateType.SHOWING):
                        return candidate
                return None

            def find(within, role, name):
                for index in range(within.get_child_count()):
                    child = within.get_child_at_index(index)
                    if child is None:
                        continue
                    if (child.get_role_name(), child.get_name()) == (role, name):
                        return child
                    if found := find(child, role, name):
                        return found
                return None

            def press(within, name):
                button = find(within, "push button", name)
                if button is None:
                    raise Failure(f"no button {name!r} to press in {within.get_name()!r}")
                accessibility_bus.call(button.app.bus_name, button.path, "org.a11y.atspi.Action", "DoAction",
                                       GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NO_AUTO_START, -1,
                                       None, None, None)

            report = []
            main_window = wait_for("the main window", lambda: window("Verolune"))
            report += differences("Main window", table(MAIN_WINDOW), main_window)
            press(main_window, text("Converter"))  # every field empty: the notice
            notice = wait_for("the notice", lambda: window(text("Aviso")))
            report += differences("Notice", table(NOTICE), notice)
            press(notice, "OK")
            wait_for("the notice to close", lambda: window(text("Aviso")) is None)
            press(main_window, text("Sobre"))
            about = wait_for("the about box", lambda: window(text("Sobre o Verolune")))
            report += differences("About box", table(ABOUT), about)
            return report

        # The English tables must differ from the Portuguese ones, or English would pass unseen.
        if catalogue.table(MAIN_WINDOW) == MAIN_WINDOW:
            raise Failure("the catalogue translates none of the main window's texts")
        report = []
        for case, settings, language in LANGUAGE_CASES:
            found = read_windows(case, settings, language)
            if found:
                report.append(f"Under {case} ({settings}), in {'English' if language == 'en' else 'Portuguese'}:")
                report += found
        if report:
            raise Failure("\n".join(report))
    finally:
        processes.stop_all()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(f"usage: {sys.argv[0]} PROGRAM CATALOGUE.po", file=sys.stderr)
        return 2
    # A stop from ctest's timeout still ends the helpers.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        check(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("The windows read as the tables say, in the language of each locale case, with no picture.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
