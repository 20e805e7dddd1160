#!/usr/bin/env bash
# Starts a throwaway directory server for the tests: a private configuration,
# base DN dc=velmaris,dc=test with a bind account and a few users (this
# folder's directory.ldif), plain LDAP and LDAPS (a certificate made here) on
# loopback ports. Usage: start.sh WORKDIR FIRST_PORT. Prints the line for
# VELMARIS_TEST_LDAP: "host port ldaps_port ca_file"; the server's pid is in
# WORKDIR/slapd.pid.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$1
port=$2
slapd=/usr/sbin/slapd
mkdir -p "$dir/db"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -keyout "$dir/key.pem" -out "$dir/cert.pem" >/dev/null 2>&1

cat >"$dir/slapd.conf" <<CONF
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
modulepath /usr/lib/ldap
moduleload back_mdb
pidfile $dir/slapd.pid
TLSCertificateFile $dir/cert.pem
TLSCertificateKeyFile $dir/key.pem
disallow bind_anon
require authc
database mdb
suffix "dc=velmaris,dc=test"
rootdn "cn=admin,dc=velmaris,dc=test"
directory $dir/db
maxsize 10485760
access to attrs=userPassword by anonymous auth by * none
access to * by users read by * none
CONF

"$slapd" -T add -f "$dir/slapd.conf" -l "$here/directory.ldif" >/dev/null 2>&1

free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for attempt in $(seq 20); do
  while ! free "$port"; do port=$((port + 1)); done
  tls=$((port + 1))
  while ! free "$tls"; do tls=$((tls + 1)); done
  if "$slapd" -f "$dir/slapd.conf" -h "ldap://127.0.0.1:$port/ ldaps://127.0.0.1:$tls/" 2>"$dir/slapd.log"; then
    for _ in $(seq 50); do
      ! free "$port" && ! free "$tls" && break
      sleep 0.1
    done
    echo "127.0.0.1 $port $tls $dir/cert.pem"
    exit 0
  fi
  [ "$attempt" -lt 20 ] || { cat "$dir/slapd.log" >&2; exit 1; }
  port=$((tls + 1))
done
