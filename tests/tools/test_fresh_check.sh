#!/usr/bin/env bash
# tools/fresh-check.sh finds the Debian mirror in this machine's apt sources, in either format,
# and ends with a skip, never a pass, when that mirror cannot be reached. Every mirror here is a
# closed local port, so no case touches the network or needs root.
# Usage: test_fresh_check.sh <repo root>
set -euo pipefail
repo=$1
work=$(mktemp -d /tmp/vornix-fresh-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
M=http://127.0.0.1:1
# One try per download: a closed port needs no retries.
echo 'Acquire::Retries "0";' >"$work/apt.conf"

# case | the release argument | sources file | its text | the mirror line | the status and the
# closing line
cases=(
  "deb822, security first||sources.list.d/debian.sources|Types: deb\nURIs: $M/debian-security\nSuites: bookworm-security\nComponents: main\n\nTypes: deb\nURIs: $M/debian/\nSuites: bookworm bookworm-updates\nComponents: main\n|Debian bookworm from $M/debian (security: $M/debian-security)|77 skipped: the mirror $M/debian cannot be reached: E: Failed to fetch"
  "deb822, sources, disabled and continued||sources.list.d/more.sources|# the source packages\nTypes: deb-src\nURIs: $M/src\nSuites: bookworm\n\nTypes: deb\nEnabled: no\nURIs: $M/off\nSuites: bookworm\n\ntypes: deb\nURIs:\n $M/next\nSuites: trixie\n|Debian bookworm from $M/next|77 skipped: the mirror $M/next cannot be reached"
  "one line, with options||sources.list|deb [arch=amd64 signed-by=/k.gpg] $M/one bookworm main\ndeb $M/one-sec bookworm-security main\n|Debian bookworm from $M/one (security: $M/one-sec)|77 skipped: the mirror $M/one cannot be reached"
  "no http mirror||sources.list|# a CD only\ndeb cdrom:[Debian GNU/Linux 12]/ bookworm main\n||1 failed: this machine's apt has no http(s) Debian mirror"
  "Debian 13 by name, from a Debian 12 host|trixie|sources.list|deb $M/one bookworm main\n|Debian trixie from $M/one|77 skipped: the mirror $M/one cannot be reached"
  "Debian 13 by number|13|sources.list|deb $M/one bookworm main\n|Debian trixie from $M/one|77 skipped: the mirror $M/one cannot be reached"
  "Debian 12 by number|12|sources.list|deb $M/one trixie main\n|Debian bookworm from $M/one|77 skipped: the mirror $M/one cannot be reached"
  "a release not supported|sid|sources.list|deb $M/one bookworm main\n||1 failed: unknown release 'sid'"
)
i=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name release file text mirror_line closing <<<"$entry"
  i=$((i + 1))
  etc="$work/etc$i"
  mkdir -p "$etc/sources.list.d"
  printf '%b' "$text" >"$etc/$file"
  rc=0
  out=$(FRESH_APT_ETC="$etc" APT_CONFIG="$work/apt.conf" FRESH_WORK="$work" \
    bash "$repo/tools/fresh-check.sh" ${release:+"$release"} 2>&1) || rc=$?
  want_rc=${closing%% *}
  [ "$rc" = "$want_rc" ] || fail "$name: status $rc, not $want_rc: $out"
  if [ -n "$mirror_line" ]; then
    grep -qxF "fresh-check: $mirror_line" <<<"$out" || fail "$name: no line 'fresh-check: $mirror_line' in: $out"
  fi
  last=$(tail -n1 <<<"$out")
  [[ "$last" == "fresh-check: ${closing#* }"* ]] || fail "$name: closing line '$last', not 'fresh-check: ${closing#* }…'"
  ! grep -q 'fresh-check: passed' <<<"$out" || fail "$name: passed without a fresh system"
done
[ -z "$(ls -A "$work" | grep -v '^etc\|^apt.conf$')" ] || fail "left behind: $(ls -A "$work")"
echo PASS
