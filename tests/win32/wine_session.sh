# A Windows program's session under wine64 for the tests: a private X server with openbox, and a
# Wine prefix made afresh. Sourced by the runners after they set `work` (the folder for the prefix
# and the logs) and define `fail`; `wine_session` starts it all, and the runner's exit stops it.
# VEROLUNE_DISPLAYS picks the X displays tried (default 90-99).
#
# Wine takes the user interface's language, which the program speaks, from the locale, but only
# from a generated one (tools/install-deps windows makes pt_BR.UTF-8 and en_US.UTF-8): under C, or
# a locale not generated, it speaks US English. The session runs under `wine_locale`, which the
# runner may set first: Brazilian Portuguese unless it says otherwise. UTF-8 either way, in which
# Wine reads the arguments with accents.
wine_locale=${wine_locale:-pt_BR.UTF-8}
locale -a 2>/dev/null | grep -qix "${wine_locale/UTF-8/utf8}" \
    || { echo "the $wine_locale locale is not generated: tools/install-deps windows makes it" >&2; exit 1; }
export LC_ALL=$wine_locale LANG=$wine_locale
unset LANGUAGE

wine=/usr/lib/wine/wine64
# Debian's /usr/bin/wine chooses the 32-bit loader whenever wine32 is installed; this kernel may run
# no 32-bit code, so the 64-bit loader is named directly.
export WINELOADER=$wine WINEPREFIX=$work/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# The loader's own server, not one found on the PATH.
wineserver=/usr/lib/wine/wineserver
export WINESERVER=$wineserver
xvfb_pid= openbox_pid=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# A step that fails where no check names it (a failing command in an assignment, under set -e)
# still says which it was, in a function or a command substitution too.
set -o errtrace
trap 'echo "${0##*/}: FAIL: line $LINENO: \"$BASH_COMMAND\" exited with status $?" >&2' ERR

# Waits up to $1 seconds for the command after it to succeed.
poll() {
    local seconds=$1; shift
    local tries=$((seconds * 10))
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# True once the X server being started has said its display, or has ended.
answered_or_ended() {
    local state
    [ -s "$work/xvfb-display" ] && return 0
    # An ended child stays a zombie, which kill -0 still finds, until the shell waits for it.
    state=$(ps -o stat= -p "$xvfb_pid") || return 0
    [ "${state#Z}" != "$state" ]
}

# A private X server on the first free display of the range: it writes its display number to the
# given descriptor once it takes connections, or dies at once when the display is taken.
start_x() {
    local first last display
    IFS=- read -r first last <<<"${VEROLUNE_DISPLAYS:-90-99}"
    for display in $(seq "$first" "${last:-$first}"); do
        [ ! -e "/tmp/.X$display-lock" ] || continue
        rm -f "$work/xvfb-display"
        Xvfb ":$display" -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset \
            3>"$work/xvfb-display" 2>"$work/xvfb.log" &
        xvfb_pid=$!
        # Until it answers, or ends because another session took the display first.
        poll 10 answered_or_ended || true
        if [ -s "$work/xvfb-display" ]; then
            export DISPLAY=:$(head -n1 "$work/xvfb-display")
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    fail "no free X display in ${VEROLUNE_DISPLAYS:-90-99} (see $work/xvfb.log)"
}

# A new prefix in $1, as wineboot makes it.
boot_prefix() {
    echo "Making a Wine prefix in $1"
    WINEPREFIX=$1 timeout 120 "$wine" wineboot -i >"$work/wineboot.log" 2>&1 \
        || fail "wineboot failed (see $work/wineboot.log)"
    # Its registry written out before anyone copies it.
    WINEPREFIX=$1 timeout 30 "$wineserver" -w || true
}

# The session's prefix, new. wineboot takes ten seconds or more, so with VEROLUNE_WINE_TEMPLATES
# (a folder; make sets one in build-windows) the first session boots one prefix per Wine version and
# locale there, under a lock, and every session copies it: as new as a booted one, since no program
# ran in it. Sessions change their copy only.
make_prefix() {
    rm -rf "$WINEPREFIX"
    if [ -z "${VEROLUNE_WINE_TEMPLATES:-}" ]; then
        boot_prefix "$WINEPREFIX"
        return
    fi
    local template
    template=$VEROLUNE_WINE_TEMPLATES/$("$wine" --version | tr -c 'A-Za-z0-9.\n-' _)-$wine_locale
    mkdir -p "$VEROLUNE_WINE_TEMPLATES"
    (
        flock 9
        if [ ! -e "$template/.booted" ]; then
            rm -rf "$template"
            boot_prefix "$template"
            : >"$template/.booted"
        fi
    ) 9>"$template.lock"
    cp -a "$template" "$WINEPREFIX"
    rm "$WINEPREFIX/.booted"
    echo "A Wine prefix in $WINEPREFIX, copied from $template"
}

wine_session() {
    start_x
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    poll 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || fail "openbox did not start on $DISPLAY (see $work/openbox.log)"

    make_prefix
    # One server for the whole session: a program started while the last one's server is shutting
    # down can miss it and fail.
    timeout 30 "$wineserver" -w || true
    "$wineserver" -p || fail "the wineserver did not start"
}

