# Shared by ./run and ./test, which source it from the top of the tree.

# Installs whatever packages.txt names and the system lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that the equivalents of packages.txt are installed."
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: builds the named targets, or everything, in build/.
build() {
    [[ -f build/build.ninja ]] || cmake --preset dev --log-level=WARNING
    cmake --build --preset dev --parallel "$(nproc)" ${1:+--target "$@"}
}
