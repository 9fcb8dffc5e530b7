#!/usr/bin/env bash
# The compiler launcher of every preset: runs the compiler through ccache when it is installed. The cache lives outside
# the clone, so a fresh clone (a CI run) on the same machine reuses what an earlier one compiled; paths inside the
# clone are hashed relative to it, so clones at different paths share the cache too.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tallyvane-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
# The working directory is in the debug information only; hashing it would keep clones from sharing the cache.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# A fresh clone's files are all new; ccache would otherwise refuse its direct mode (no preprocessing) for them. The
# precompiled headers of the test suites (cmake/PrecompiledHeaders.cmake) are cached only with pch_defines and
# time_macros: ccache then hashes the precompiled header itself, not the macros it was built with.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-include_file_mtime,include_file_ctime,pch_defines,time_macros}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
# A precompiled header is built by the compiler itself, never taken from the cache: it records the headers it was made
# of by their absolute paths and contents, so one cached by a clone at another path, or with other headers, makes
# every source that loads it include those headers a second time.
for argument in "$@"; do
    if [[ $argument == *.gch ]]; then
        exec "$@"
    fi
done
if command -v ccache >/dev/null; then
    exec ccache "$@"
fi
exec "$@"
