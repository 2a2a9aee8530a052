#!/bin/sh
# How ctest starts a Windows program: under Wine, in a prefix of the build's own.
# Usage: run-under-wine.sh WINE PREFIX PROGRAM [ARGUMENTS...]
#
# ctest starts several programs at once, and Wine makes a missing prefix in every process that
# finds it missing; two doing so together have failed to reach each other's wineserver. So the
# first makes the prefix while holding a lock, and the rest wait for it.
set -eu
wine=$1 prefix=$2
shift 2
# Console programs need no display. No dialog offers to download Wine's .NET or HTML engines.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ ! -e "$prefix/.made" ]; then
    mkdir -p "$(dirname "$prefix")"
    flock "$prefix.lock" sh -c '
        [ -e "$WINEPREFIX/.made" ] && exit 0
        "$1" wineboot --init >/dev/null 2>&1
        touch "$WINEPREFIX/.made"' sh "$wine"
fi
exec "$wine" "$@"
