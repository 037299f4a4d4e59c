# Shared by run.sh, test.sh, bench.sh and .ci/run. Source it; it moves nowhere and prints only on stderr.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP...: the packages of those groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z0-9]/' "$ROOT/packages.txt"
}

# install_packages GROUP...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    cmake -S "$ROOT" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || configure "$preset"
    cmake --build "$ROOT/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"} >&2
}
