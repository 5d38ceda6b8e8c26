#!/usr/bin/env bash
# scripts/postgres.sh start | stop DIR: a throw-away PostgreSQL server on a local socket
# for the history tests, in a temporary folder (Debian's postgresql package). "start"
# prints the shell lines that export its address, LIMITERCONFIG_TEST_POSTGRESQL, which
# the tests use (and skip the PostgreSQL cases without), and LIMITERCONFIG_TEST_POSTGRESQL_DIR
# for "stop". Nothing it holds outlives it, so it does not wait for the disk (fsync=off). As root the server runs as the postgres user. Usage in a script:
#   eval "$(bash scripts/postgres.sh start)"; trap 'bash scripts/postgres.sh stop "$LIMITERCONFIG_TEST_POSTGRESQL_DIR"' EXIT
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ]; then
  echo "postgres.sh: no PostgreSQL server installed (scripts/deps.sh installs postgresql)" >&2
  exit 1
fi
run=()
[ "$(id -u)" -eq 0 ] && run=(runuser -u postgres --)
case ${1:-} in
  start)
    dir=$(mktemp -d /tmp/limiterconfig-postgres.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    "${run[@]}" "$bin/initdb" -D "$dir/data" -A trust -U limiterconfig -E UTF8 >"$dir/initdb.log" 2>&1 \
      || { cat "$dir/initdb.log" >&2; exit 1; }
    "${run[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-k $dir -c listen_addresses='' -c fsync=off" start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    "${run[@]}" "$bin/createdb" -h "$dir" -U limiterconfig history
    echo "export LIMITERCONFIG_TEST_POSTGRESQL='postgresql://limiterconfig@localhost/history?host=$dir'"
    echo "export LIMITERCONFIG_TEST_POSTGRESQL_DIR='$dir'"
    ;;
  stop)
    dir=${2:?postgres.sh stop DIR}
    "${run[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
    rm -rf "$dir"
    ;;
  *)
    echo "usage: postgres.sh start | stop DIR" >&2
    exit 2
    ;;
esac
