# shellcheck shell=bash
# Sourced by ./play and ./check, from the project's root.

# install_missing SECTION...: installs what packages.txt lists under these sections and the machine lacks.
install_missing() {
    local wanted installed missing as_root=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        on && /^[a-z]/' packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
