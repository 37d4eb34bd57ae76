# shellcheck shell=bash
# Sourced by the other scripts.

# Installs those of the named Debian packages that are missing, saying first which they are.
# Prints only to standard error and leaves standard input alone.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package") != installed* ]]; then
      missing+=("$package")
    fi 2>/dev/null
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  if [[ ${missing[*]} == *:i386* && $(dpkg --print-foreign-architectures) != *i386* ]]; then
    echo "Enabling the i386 architecture in dpkg"
    "${as_root[@]}" dpkg --add-architecture i386
  fi
  "${as_root[@]}" apt-get update --quiet
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --quiet --yes --no-install-recommends "${missing[@]}"
} >&2 </dev/null
