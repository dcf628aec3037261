#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own: a private cluster in a temporary folder,
# reached through a Unix socket there and, on a free port of the loopback address, over TCP (no
# TLS: a client that demands it is refused), stopped and removed afterwards. The command finds it
# in QB7_TEST_POSTGRES (postgresql://USER@/postgres?host=FOLDER&port=PORT), over TCP in
# QB7_TEST_POSTGRES_TCP (postgresql://USER@127.0.0.1:PORT/postgres), and in QB7_TEST_POSTGRES_CTL
# a command that takes "stop" or "start", to take the server away and bring it back. Run as root,
# the server runs as the postgres user, which PostgreSQL demands.
# Exits 77 (reported as skipped) saying so when Debian's postgresql is not installed.
# Usage: with-postgres.sh COMMAND...
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "PostgreSQL is not installed (Debian's postgresql): the shared register's tests did not run"
    exit 77
fi
work=$(mktemp -d)
user=$(id -un)
as=()
if [ "$(id -u)" -eq 0 ]; then
    user=postgres
    chown postgres "$work"
    as=(runuser -u postgres --)
fi
stop() {
    "${as[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$work/data" -A trust -U "$user" -E UTF8 --locale=C.UTF-8 >"$work/initdb.log" 2>&1 ||
    { cat "$work/initdb.log" >&2; exit 1; }
# The server's own control, as the command may call it too; on a port of its own, tried until one
# is free, as other clusters may run beside it.
control() {
    cat > "$work/ctl" <<CTL
#!/usr/bin/env bash
case "\$1" in
stop) exec ${as[*]} "$bin/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null ;;
start) exec ${as[*]} "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 \\
    -o "-k $work -p $1 -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null ;;
esac
CTL
    chmod +x "$work/ctl"
}
started=
for _ in $(seq 20); do
    port=$((20000 + RANDOM % 30000))
    control "$port"
    if bash "$work/ctl" start; then started=1; break; fi
done
[ -n "$started" ] || { cat "$work/server.log" >&2; exit 1; }
status=0
QB7_TEST_POSTGRES="postgresql://$user@/postgres?host=$work&port=$port" \
    QB7_TEST_POSTGRES_TCP="postgresql://$user@127.0.0.1:$port/postgres" \
    QB7_TEST_POSTGRES_CTL="$work/ctl" "$@" || status=$?
exit "$status"
