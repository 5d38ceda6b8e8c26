#!/usr/bin/env bash
# scripts/check-deps.sh [deps script]: fails when the build reads a file from a Debian
# package that scripts/deps.sh does not install, directly or through Depends/Pre-Depends.
# Run it after deps.sh, on a machine where the build works: every pkg-config module that
# pkg_check_modules asks for (with its Requires and Requires.private, recursively), every
# Qt 5 CMake package config of find_package(Qt5 ... COMPONENTS ...) (with the modules it
# pulls in, its tools and its extra libraries) and the build tools are traced to the
# packages that own them. A package that is only recommended (deps.sh installs without
# recommends) or that happens to be on this machine for another reason is reported.
# CHECK_DEPS_VERBOSE=1 lists every file with its owners.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=${1:-scripts/deps.sh}

# The PACKAGES=( ... ) list, which may span lines and carry comments.
mapfile -t listed < <(sed -n '/^PACKAGES=(/,/)/{s/#.*//;s/^PACKAGES=(//;s/).*//;p}' "$deps" | tr -s ' \t' '\n' | sed '/^$/d')
if [ ${#listed[@]} -eq 0 ]; then
  echo "check-deps: no PACKAGES=( ... ) list in $deps" >&2
  exit 2
fi

# Every CMake file of the project, comments dropped and joined to one line, so that calls
# spanning lines are seen whole.
cmake_text=$(find . \( -name 'build*' -o -name '.git' \) -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 \
  | sort -z | xargs -0 sed 's/#.*//' | tr '\n\t' '  ')

# pkg_check_modules(<prefix> [options] <module>[<op><version>]...)
mapfile -t pc_modules < <(grep -o 'pkg_check_modules *([^)]*)' <<<"$cmake_text" | sed 's/^[^(]*( *//;s/)$//' \
  | while read -r _prefix rest; do
      for w in $rest; do
        case $w in REQUIRED|QUIET|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH|IMPORTED_TARGET|GLOBAL) continue ;; esac
        echo "${w%%[<>=]*}"
      done
    done | sort -u)

# find_package(Qt5 ... COMPONENTS <c>... ) and find_package(Qt5<c> ...)
mapfile -t qt_components < <( {
    grep -o 'find_package *( *Qt5 [^)]*)' <<<"$cmake_text" | sed 's/^[^(]*( *Qt5 //;s/)$//' | while read -r args; do
      on=0
      for w in $args; do
        if [ "$w" = COMPONENTS ] || [ "$w" = OPTIONAL_COMPONENTS ]; then on=1
        elif [[ $w =~ ^[A-Z_]+$ ]]; then [ "$w" = REQUIRED ] || [ "$w" = QUIET ] || on=0  # another keyword
        elif [ $on -eq 1 ] && [[ ! $w =~ ^[0-9] ]]; then echo "$w"
        fi
      done
    done
    grep -o 'find_package *( *Qt5[A-Z][A-Za-z]*' <<<"$cmake_text" | sed 's/.*Qt5//'
  } | sort -u)

failures=()
declare -A why=()  # file -> what the build reads it for

need_file() {  # <path> <reason>
  why[$1]=$2
}

# pkg-config modules, with everything they require.
declare -A seen_pc=()
queue=("${pc_modules[@]}")
while [ ${#queue[@]} -gt 0 ]; do
  m=${queue[0]}; queue=("${queue[@]:1}")
  [ -n "${seen_pc[$m]:-}" ] && continue
  seen_pc[$m]=1
  dir=$(pkg-config --variable=pcfiledir "$m" 2>/dev/null) || dir=""
  if [ -z "$dir" ] || [ ! -f "$dir/$m.pc" ]; then
    failures+=("pkg-config module $m: not found (no $m.pc on this machine)")
    continue
  fi
  need_file "$dir/$m.pc" "pkg-config module $m"
  while read -r r _; do
    [ -n "$r" ] && queue+=("$r")
  done < <(pkg-config --print-requires --print-requires-private "$m" 2>/dev/null | sed 's/[<>=].*//')
done

# Qt 5 CMake package configs, the modules each one loads, its tools and extra libraries.
multiarch=$(gcc -dumpmachine 2>/dev/null || echo x86_64-linux-gnu)
find_qt_config() {  # <name> -> path of <name>Config.cmake where CMake looks for it
  local d
  for d in "/usr/lib/$multiarch/cmake" /usr/lib/cmake /usr/share/cmake /usr/local/lib/cmake; do
    if [ -f "$d/$1/$1Config.cmake" ]; then echo "$d/$1/$1Config.cmake"; return 0; fi
  done
  return 1
}
if [ ${#qt_components[@]} -gt 0 ]; then
  qt_components=(Core "${qt_components[@]}")
  if cfg=$(find_qt_config Qt5); then need_file "$cfg" "find_package(Qt5)"; else failures+=("find_package(Qt5): no Qt5Config.cmake on this machine"); fi
fi
declare -A seen_qt=()
queue=("${qt_components[@]}")
while [ ${#queue[@]} -gt 0 ]; do
  c=${queue[0]}; queue=("${queue[@]:1}")
  [ -n "${seen_qt[$c]:-}" ] && continue
  seen_qt[$c]=1
  if ! cfg=$(find_qt_config "Qt5$c"); then
    failures+=("Qt5 component $c: no Qt5${c}Config.cmake on this machine")
    continue
  fi
  need_file "$cfg" "Qt5 component $c"
  cdir=$(dirname "$cfg")
  prefix=$(realpath -m "$cdir/../../../..")
  for d in $(sed -n "s/.*_Qt5${c}_MODULE_DEPENDENCIES \"\([^\"]*\)\".*/\1/p" "$cfg" | tr ';' ' '); do
    queue+=("$d")
  done
  extra=$cdir/Qt5${c}ConfigExtras.cmake
  if [ -f "$extra" ]; then
    # Tools: moc and rcc (Core), uic (Widgets), qmake.
    while read -r tool; do
      tool=${tool//\$\{_qt5${c}_install_prefix\}/$prefix}
      if [ -e "$tool" ]; then need_file "$tool" "Qt5 tool $(basename "$tool")"
      else failures+=("Qt5 tool $tool (from Qt5${c}ConfigExtras.cmake): missing"); fi
    done < <(sed -n 's/.*set(imported_location "\([^"]*\)").*/\1/p' "$extra")
    # Libraries the module links through, e.g. _qt5gui_find_extra_libs(OPENGL "GL" "" "").
    while read -r lib; do
      f="/usr/lib/$multiarch/lib$lib.so"
      if [ -e "$f" ]; then need_file "$f" "Qt5 component $c links lib$lib"
      else failures+=("Qt5 component $c: $f missing"); fi
    done < <(sed -n 's/^_qt5[a-z]*_find_extra_libs([A-Z_]* "\([^"]*\)".*/\1/p' "$extra" | tr ';' '\n' | sed '/^$/d')
  fi
done

# The build tools: CMake's generator, pkg-config, the compiler.
for t in cmake ninja pkg-config g++; do
  if p=$(command -v "$t"); then need_file "$p" "build tool $t"
  else failures+=("build tool $t: not on PATH"); fi
done

# The runtimes the CI's sanitizer and fuzzer builds link: both compilers only
# recommend some of them (clang's libclang-rt), so they are checked like headers.
runtime() {
  local compiler=$1 name=$2 f
  command -v "$compiler" >/dev/null || return 0
  f=$("$compiler" -print-file-name="$name" 2>/dev/null)
  if [ -n "$f" ] && [ "$f" != "$name" ] && [ -e "$f" ]; then need_file "$f" "$compiler runtime $name"
  else failures+=("$compiler runtime $name: not found"); fi
}
for r in libasan.so libubsan.so libtsan.so; do runtime g++ "$r"; done
if grep -q -E '^ *(clang|libfuzzer-[0-9]+-dev)( |$)' <(printf '%s\n' "${listed[@]}"); then
  for r in libclang_rt.asan-x86_64.a libclang_rt.ubsan_standalone-x86_64.a libclang_rt.fuzzer-x86_64.a; do
    runtime clang++ "$r"
  done
fi

# Owners of each file and of its real path, in one dpkg query. dpkg knows a file under
# the name the package shipped it with; with merged /usr that may be the /bin or /lib twin.
twin() {
  case $1 in
    /usr/bin/*|/usr/sbin/*|/usr/lib/*) echo "${1#/usr}" ;;
    /bin/*|/sbin/*|/lib/*) echo "/usr$1" ;;
  esac
}
declare -A real=() owned_by=()
queries=()
for f in "${!why[@]}"; do
  real[$f]=$(realpath -e "$f" 2>/dev/null || echo "$f")
  for q in "$f" "${real[$f]}"; do
    queries+=("$q")
    t=$(twin "$q"); [ -n "$t" ] && queries+=("$t")
  done
done
# "pkg1:amd64, pkg2: /path"; diversions ("diversion by ...") say nothing about owners.
while IFS= read -r line; do
  case $line in "diversion "*) continue ;; esac
  path=${line#*: }
  pkgs=${line%%: *}
  for o in ${pkgs//,/ }; do owned_by[$path]+="${o%%:*} "; done
done < <(dpkg-query -S "${queries[@]}" 2>/dev/null || true)
owners_of() {
  local q t
  for q in "$@"; do
    t=$(twin "$q")
    # shellcheck disable=SC2086  # each holds space-separated package names
    printf '%s\n' ${owned_by[$q]:-} ${t:+${owned_by[$t]:-}}
  done | sed '/^$/d' | sort -u
}

# What deps.sh installs: the list and its Depends/Pre-Depends closure.
declare -A closure=()
while read -r p; do
  p=${p#<}; p=${p%>}; p=${p%%:*}
  [ -n "$p" ] && closure[$p]=1
done < <(apt-cache depends --recurse --important --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ')
for p in "${listed[@]}"; do
  [ -n "${closure[$p]:-}" ] || failures+=("deps.sh lists $p, which apt does not know")
done

declare -A missing=()  # package -> files
for f in $(printf '%s\n' "${!why[@]}" | sort); do
  mapfile -t owners < <(owners_of "$f" "${real[$f]}")
  if [ ${#owners[@]} -eq 0 ]; then
    failures+=("$f (${why[$f]}): no installed package owns it")
    continue
  fi
  [ -n "${CHECK_DEPS_VERBOSE:-}" ] && echo "  $f (${why[$f]}): ${owners[*]}"
  for o in "${owners[@]}"; do
    [ -n "${closure[$o]:-}" ] && continue
    missing[$o]+="    $f (${why[$f]})"$'\n'
  done
done

echo "check-deps: ${#listed[@]} packages in $deps ($(printf '%s\n' "${!closure[@]}" | wc -l) with their dependencies);" \
     "${#why[@]} files the build reads: ${#seen_pc[@]} pkg-config modules, ${#seen_qt[@]} Qt5 components, tools"
status=0
if [ ${#missing[@]} -gt 0 ]; then
  status=1
  echo "check-deps: FAILED: the build reads files from packages that $deps does not install:"
  for o in $(printf '%s\n' "${!missing[@]}" | sort); do
    echo "  $o, for"
    printf '%s' "${missing[$o]}"
  done
  echo "  Add them to PACKAGES in $deps."
fi
if [ ${#failures[@]} -gt 0 ]; then
  status=1
  echo "check-deps: FAILED:"
  printf '  %s\n' "${failures[@]}"
fi
[ $status -eq 0 ] && echo "check-deps: OK"
exit $status
