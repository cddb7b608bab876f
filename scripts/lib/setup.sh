# Installs the Debian packages that are missing and cross-builds the third-party libraries into build/deps.

PACKAGES=(
    ccache clang-format cmake dpkg-dev g++ git ninja-build
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    wine wine64 xvfb
    fonts-liberation2 googletest libagg2-dev
    libfftw3-dev libfreetype-dev libgtest-dev libminizip-dev libpng-dev zlib1g-dev
    clang-16 libclang-rt-16-dev llvm-16
    sox
)
SOURCE_PACKAGES=(freetype libpng1.6 minizip cpp-httplib)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    step "Installing ${missing[*]}"
    # One unreachable third-party list must not stop us; the installation itself tells whether it mattered.
    as_root apt-get update -qq || true
    quietly "installing packages" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs an apt command on a private list of source packages, so that the system's configuration stays as it is.
private_apt() {
    local command=$1 apt=$DEPS/apt
    shift
    "$command" -o Dir::Etc::SourceParts="$apt/sources" -o Dir::Etc::SourceList="$apt/sources.list" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

list_source_packages() {
    local apt=$DEPS/apt
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache"
    : >"$apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/sources/debian.sources"
    fi
    quietly "reading the list of source packages" private_apt apt-get update
}

# A mirror may list a version that it does not serve, so the versions are tried from the newest down.
fetch_source() {
    local package=$1 download=$DEPS/download version
    for version in $(private_apt apt-cache showsrc --only-source "$package" | sed -n 's/^Version: //p' | sort -ruV); do
        rm -rf "$download"
        mkdir -p "$download" "$DEPS/src"
        if (cd "$download" && private_apt apt-get source --only-source "$package=$version") >/dev/null 2>&1; then
            mv "$(find "$download" -mindepth 1 -maxdepth 1 -type d)" "$DEPS/src/$package"
            rm -rf "$download"
            echo "$package $version"
            return
        fi
    done
    fail "no version of the source package $package could be fetched"
}

fetch_sources() {
    local missing=() package
    for package in "${SOURCE_PACKAGES[@]}"; do
        [ -d "$DEPS/src/$package" ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    step "Fetching the sources of ${missing[*]}"
    list_source_packages
    for package in "${missing[@]}"; do fetch_source "$package"; done
}

cross_build_dependencies() {
    local recipe stamp=$DEPS/windows/recipe
    recipe=$(cat "$ROOT/cmake/dependencies/CMakeLists.txt" "$ROOT/cmake/MinGW.cmake" | cksum)
    [ "$(cat "$stamp" 2>/dev/null)" != "$recipe" ] || return 0
    step "Cross-building the third-party libraries"
    rm -rf "$DEPS/windows" "$DEPS/objects"
    quietly "configuring the third-party libraries" cmake -G Ninja -S "$ROOT/cmake/dependencies" -B "$DEPS/objects" \
        --toolchain "$ROOT/cmake/MinGW.cmake" -DSOURCES="$DEPS/src" -DCMAKE_INSTALL_PREFIX="$DEPS/windows"
    quietly "building the third-party libraries" cmake --build "$DEPS/objects" --target install
    rm -rf "$DEPS/objects"
    echo "$recipe" >"$stamp"
}

# Making a prefix takes a quarter of a minute; scripts/with-wine clones this one instead.
create_wine_template() {
    [ ! -d "$DEPS/wine" ] || return 0
    step "Preparing Wine"
    rm -rf "$DEPS/wine.new"
    (
        export WINEPREFIX=$DEPS/wine.new WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
        unset DISPLAY
        quietly "creating a Wine prefix" wineboot --init
        # A crash must end the program instead of waiting in a dialog.
        quietly "configuring Wine" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
        wineserver -w
    )
    # Wine links Desktop, Documents and the like to the real ones.
    find "$DEPS/wine.new/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
    mv "$DEPS/wine.new" "$DEPS/wine"
}

set_up() {
    mkdir -p "$DEPS"
    (
        flock 9
        install_packages "${PACKAGES[@]}"
        fetch_sources
        cross_build_dependencies
        create_wine_template
    ) 9>"$DEPS/lock"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$ROOT/build/$preset/build.ninja" ] || quietly "configuring the $preset build" cmake -S "$ROOT" --preset "$preset"
    cmake --build "$ROOT/build/$preset" ${1:+--target "$@"} || fail "the $preset build"
}

# Starts the calling script again inside scripts/with-wine, unless it is there already.
enter_wine() {
    [ -n "${YOX_IN_WINE:-}" ] || exec "$ROOT/scripts/with-wine" "$0" "$@"
}
