# shellcheck shell=bash
# What the machine needs: Debian packages, the expat sources and perhaps an emulator. Sourced by ./dev.

# xdotool moves the real pointer over a panel that ./dev run shows on a display.
readonly packages=(
    cmake ninja-build googletest dpkg-dev librsvg2-bin icoutils libexpat1-dev
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    clang libclang-rt-14-dev clang-format clang-tidy
    wine wine64 wine32:i386 xvfb xdotool fonts-wine fonts-liberation2
)

install_packages() {
    command -v dpkg-query >/dev/null || fail "dpkg-query is missing: this script needs Debian 12"
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package} ${Package}:${Architecture} \n' "${packages[@]}" \
        2>/dev/null | grep '^installed' || true)
    for package in "${packages[@]}"; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing; install as root: ${missing[*]}"
        sudo=(sudo)
    fi
    note "installing ${missing[*]}"
    "${sudo[@]}" dpkg --add-architecture i386 || fail "could not enable i386 packages"
    "${sudo[@]}" apt-get update -q >&2 || note "some package lists could not be updated"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2 ||
        fail "could not install the packages"
}

# private_apt FOLDER SED_SCRIPT: reads the machine's own package sources, as the script rewrites them, into the
# folder, and sets the array "apt" to the options that use them. The machine's apt state is not touched.
private_apt() {
    local list
    rm -rf "$1"
    mkdir -p "$1"/{sources,lists/partial,cache}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
        [[ ! -f $list ]] || sed "$2" "$list" >"$1/sources/${list##*/}"
    done
    apt=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$1/sources" -o Dir::State::lists="$1/lists"
        -o Dir::Cache="$1/cache" -o APT::Architectures=amd64 -o Acquire::Retries=3)
    # Third-party sources may not have what is asked for; Debian's own are enough.
    apt-get "${apt[@]}" update >"$1/log" 2>&1 || true
}

# expat has no MinGW package, so its Debian source package is unpacked into build/expat and cross-compiled.
fetch_expat() {
    [[ ! -d $root/build/expat ]] || return 0
    note "fetching the expat sources"
    local work=$root/build/expat-download apt version
    private_apt "$work" 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/'
    # A mirror may list a version that it does not carry.
    for version in $(apt-cache "${apt[@]}" showsrc expat 2>/dev/null | sed -n 's/^Version: //p' | sort -urV); do
        if (cd "$work" && apt-get "${apt[@]}" source "expat=$version") >>"$work/log" 2>&1; then
            mv "$work"/expat-*/expat "$root/build/expat"
            rm -rf "$work"
            return 0
        fi
    done
    fail "could not fetch the expat sources, see $work/log"
}

# For kernels that load no 32-bit programs. Debian 12's own QEMU lets all threads share one descriptor table, which
# crashes any Windows program with threads; the static program of a later Debian package is unpacked instead.
readonly emulator=$root/build/qemu/qemu-i386

fetch_emulator() {
    [[ ! -x $emulator ]] || return 0
    note "this kernel runs no 32-bit programs: fetching an emulator"
    local work=$root/build/qemu-download apt suite
    for suite in bookworm-backports trixie; do
        private_apt "$work" "s/ bookworm / $suite /; s/^Suites:.*bookworm.*/Suites: $suite/"
        if (cd "$work" && apt-get "${apt[@]}" download "qemu-user/$suite" &&
            dpkg-deb --fsys-tarfile qemu-user_*.deb | tar x ./usr/bin/qemu-i386) >>"$work/log" 2>&1; then
            install -D "$work/usr/bin/qemu-i386" "$emulator"
            rm -rf "$work"
            return 0
        fi
    done
    fail "could not fetch the emulator, see $work/log"
}
