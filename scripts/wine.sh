# shellcheck shell=bash
# The project's own Wine prefixes, display and null audio device, below build/wine. Sourced by ./dev.
#
# A session is one prefix with its server and display. Several ./dev commands can share it: each holds a
# shared lock, and the last one to leave shuts the session down.

readonly wine64=/usr/lib/wine/wine64 wine32=/usr/lib/wine/wine wineserver=/usr/lib/wine/wineserver64
readonly wine32_libraries=/usr/lib/i386-linux-gnu/wine/i386-windows

# Prints 32 or 64 for a Windows program; fails for any other file.
program_bits() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null) || return 1
    case $(od -An -tx1 -j$((header)) -N6 "$1" 2>/dev/null | tr -d ' ') in
    504500004c01) echo 32 ;;
    504500006486) echo 64 ;;
    *) return 1 ;;
    esac
}

kernel_runs_32_bits() { "$wine32" --version >/dev/null 2>&1; }

# Sets the array "loader" to the command that starts the given program.
choose_loader() {
    if [[ $(program_bits "$1") == 64 ]]; then
        loader=("$wine64")
    elif kernel_runs_32_bits; then
        loader=(env WINELOADER="$wine32" "$wine32")
    else
        # Reserving the address space cuts the start from 40 s to 4 s.
        loader=(env WINELOADERNOEXEC=1 "$emulator" -R 0x82000000 "$wine32")
    fi
}

# Wine's background processes outlive the program, so they must not inherit the session's locks.
without_locks() { "$@" 8>&- 9>&-; }

run_windows_program() {
    local loader
    choose_loader "$1"
    without_locks "${loader[@]}" "$@"
}

start_display() {
    local number
    rm -f "$session/display.pipe"
    mkfifo "$session/display.pipe"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -dpi 96 -nolisten tcp -noreset \
        3>"$session/display.pipe" 8>&- 9>&- </dev/null >"$session/xvfb.log" 2>&1 &
    echo $! >"$session/xvfb.pid"
    read -r number <"$session/display.pipe" || fail "Xvfb did not start, see $session/xvfb.log"
    DISPLAY=:$number
}

create_prefix() {
    without_locks "$wine64" wineboot -i || return 1
    # wineboot leaves the 32-bit half empty where it cannot start 32-bit programs itself.
    local folder=$WINEPREFIX/drive_c/windows/syswow64
    mkdir -p "$folder"
    cp -sn "$wine32_libraries"/* "$folder/" || true
    run_windows_program "$folder/regsvr32.exe" /s msxml3.dll msxml6.dll mmdevapi.dll windowscodecs.dll
}

# Now and then a new prefix fails at its first start ("could not load kernel32.dll"); made again from nothing, it works.
create_prefix_with_retries() {
    local attempt
    for attempt in 1 2 3; do
        create_prefix </dev/null >>"$session/wine.log" 2>&1 && return 0
        note "the new Wine prefix did not start (try $attempt of 3)"
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        without_locks "$wineserver" -p </dev/null >>"$session/wine.log" 2>&1
    done
    return 1
}

stop_session() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    if [[ -f $session/xvfb.pid ]]; then
        local pid
        pid=$(<"$session/xvfb.pid")
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) != Xvfb ]] || kill "$pid"
        rm -f "$session/xvfb.pid"
    fi
}

start_session() {
    stop_session # whatever a killed command left behind
    kernel_runs_32_bits || fetch_emulator
    local managed=Y
    [[ $1 == any && ${DISPLAY:-} ]] || { start_display; managed=N; }
    export DISPLAY
    echo "$DISPLAY" >"$session/display"
    echo 'pcm.!default { type null }' >"$ALSA_CONFIG_PATH"

    without_locks "$wineserver" -p </dev/null >"$session/wine.log" 2>&1
    if [[ ! -f $session/ready ]]; then
        note "creating the Wine prefix ${WINEPREFIX#"$root"/}"
        create_prefix_with_retries || fail "Wine did not start, see $session/wine.log"
        touch "$session/ready"
    fi
    # Our own display has no window manager, and Wine would wait 2 s for one whenever a window is hidden.
    # This also boots Wine, so that its services hold the log open and not the first program's output.
    without_locks "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f \
        </dev/null >>"$session/wine.log" 2>&1
}

close_wine_session() {
    flock 8
    flock -u 9
    if flock -xn 9; then stop_session; fi
}

# open_wine_session NAME private|any: "any" takes the user's display when there is one.
# The session is left when the shell exits.
open_wine_session() {
    session=$root/build/wine/$1
    export WINEPREFIX=$session/prefix ALSA_CONFIG_PATH=$session/alsa.conf
    export WINELOADER=$wine64 WINESERVER=$wineserver WINEDEBUG=${WINEDEBUG:--all}
    # No .NET or browser downloads, no entries in the user's menus, and no crash dialog to wait on.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe,winepulse.drv="
    unset WINEARCH
    mkdir -p "$WINEPREFIX"

    exec 8>"$session/door.lock" 9>"$session/users.lock"
    trap close_wine_session EXIT
    flock 8
    if flock -xn 9; then start_session "$2"; fi
    flock -s 9
    flock -u 8
    DISPLAY=$(<"$session/display")
    export DISPLAY
}
