# shellcheck shell=bash
# What the machine needs: Debian packages and the expat sources. Sourced by ./dev.

readonly packages=(
    cmake ninja-build googletest dpkg-dev librsvg2-bin icoutils
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    clang libclang-rt-14-dev clang-format
    wine wine64 wine32:i386 qemu-user xvfb fonts-wine fonts-liberation2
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

# The machine's own package sources, turned into source-package lists in the given folder.
write_source_lists() {
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*; do
        [[ -f $list ]] || continue
        case $list in
        *.list) sed -n 's/^deb /deb-src /p' "$list" >"$1/${list##*/}" ;;
        *.sources) sed 's/^Types:.*/Types: deb-src/' "$list" >"$1/${list##*/}" ;;
        esac
    done
}

# expat has no MinGW package, so its Debian source package is unpacked into build/expat and cross-compiled.
fetch_expat() {
    [[ ! -d $root/build/expat ]] || return 0
    note "fetching the expat sources"
    local work=$root/build/expat-download version
    rm -rf "$work"
    mkdir -p "$work"/{sources,lists/partial,cache}
    write_source_lists "$work/sources"

    local apt=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/sources"
        -o Dir::State::lists="$work/lists" -o Dir::Cache="$work/cache" -o Acquire::Retries=3)
    # Third-party sources often have no source packages; Debian's own are enough.
    apt-get "${apt[@]}" update >"$work/log" 2>&1 || true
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
