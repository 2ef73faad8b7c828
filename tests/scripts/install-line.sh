#!/bin/sh
# A user whom sudo refuses, as one not in the sudoers file, is told how to install as root all
# that is missing.
set -eu
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1000 && exit 0\nexec /usr/bin/id "$@"\n' >"$fakes/id"
printf '#!/bin/sh\necho "user is not in the sudoers file." >&2\nexit 1\n' >"$fakes/sudo"
printf '#!/bin/sh\nexit 1\n' >"$fakes/apt-get"  # never the real one, whatever goes wrong
chmod +x "$fakes/id" "$fakes/sudo" "$fakes/apt-get"
if PATH="$fakes:$PATH" "$1" tresk-no-such-package tresk-no-such-other </dev/null 2>"$fakes/said"; then
    exit 1
fi
grep -qF "as root, install them with: apt-get update && apt-get install --no-install-recommends tresk-no-such-package tresk-no-such-other" "$fakes/said"
