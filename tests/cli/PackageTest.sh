#!/usr/bin/env bash
# The Debian package unpacked into a throw-away root with dpkg -x: both programs start from there
# and find their data through the links in usr/bin, and the package holds what a desktop and a
# shell look for. Arguments: the folder holding the package, the version the programs must say.
set -euo pipefail
packages=$1
version=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

debs=("$packages"/nimbra-cleaner_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $packages: ${debs[*]}"
deb=${debs[0]}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

said=$("$root/usr/bin/nimbra" --version)
[ "$said" = "Nimbra Cleaner $version" ] || fail "nimbra --version said '$said'"
help=$("$root/usr/bin/nimbra-cleaner" --help)
[[ $help == "Usage: nimbra-cleaner [--prefix DIR|ID]"* ]] || fail "nimbra-cleaner --help said '$help'"
[[ $("$root/usr/bin/nimbra-cleaner" --version) == "Nimbra Cleaner $version" ]] ||
    fail "nimbra-cleaner --version"

for file in \
    usr/share/man/man1/nimbra.1.gz \
    usr/share/man/man1/nimbra-cleaner.1.gz \
    usr/share/bash-completion/completions/nimbra \
    usr/share/applications/example.nimbra_cleaner.Cleaner.desktop \
    usr/share/metainfo/example.nimbra_cleaner.Cleaner.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/nimbra-cleaner.svg \
    usr/share/icons/hicolor/48x48/apps/nimbra-cleaner.png \
    usr/share/doc/nimbra-cleaner/copyright \
    usr/share/doc/nimbra-cleaner/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
program_dir=$(dirname "$(readlink -f "$root/usr/bin/nimbra")")
for file in nimbra-cleaner skin/skin.css plug-ins/virtual_drive.dct lang/app_de.qm app.ico; do
    [ -e "$program_dir/$file" ] || fail "$file is not beside the programs in $program_dir"
done

# The manual page is the program's help, with the version the program says.
zcat "$root/usr/share/man/man1/nimbra.1.gz" | grep -q '^\.SS disk$' || fail "nimbra(1) has no disk"
zcat "$root/usr/share/man/man1/nimbra.1.gz" | grep -q "\"Nimbra Cleaner $version\"" ||
    fail "nimbra(1) has another version"
grep -q "<release version=\"$version\"" \
    "$root/usr/share/metainfo/example.nimbra_cleaner.Cleaner.metainfo.xml" ||
    fail "the AppStream release is not $version"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"
dpkg-deb -f "$deb" Depends | grep -Eq '(^|, )wine( |,|$)' || fail "Wine is no dependency"
echo "the package unpacks and runs"
