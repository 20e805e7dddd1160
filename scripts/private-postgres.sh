# Sourced by the scripts that start a private PostgreSQL cluster on a
# loopback port (scripts/test.sh, scripts/bench.sh, bench/load/run.sh):
# pgbin, as_pg (the postgres user when run as root), and
#   pg_start DIR FIRST_PORT "SERVER OPTIONS" [LOG]
# which makes the cluster in DIR/data and starts it on the first free port
# from FIRST_PORT, setting port; a port without a listener may still be taken
# by a client socket or by another cluster meanwhile, so the next free one is
# tried. It fails, showing the log's end, after twenty tries.
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  as_pg=(runuser -u postgres --)
fi

pg_next_free_port() {
  while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
}

pg_start() {
  local dir=$1 options=$3 log=${4:-$1/server.log} attempt
  port=$2
  [ "$(id -u)" -ne 0 ] || chown postgres "$dir"
  pg_next_free_port
  "${as_pg[@]}" "$pgbin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null
  for attempt in $(seq 20); do
    "${as_pg[@]}" "$pgbin/pg_ctl" -D "$dir/data" -l "$log" -w -o \
      "-p $port -k $dir -c listen_addresses=127.0.0.1 $options" start >/dev/null && return 0
    [ "$attempt" -lt 20 ] || { tail -n 5 "$log"; return 1; }
    port=$((port + 1))
    pg_next_free_port
  done
}
