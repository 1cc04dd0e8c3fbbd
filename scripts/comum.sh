# Shared by the README's commands: installs the Debian packages the project
# needs (only those missing) and builds it in ./build.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SIGFIS_BUILD:-$RAIZ/build}"

PACOTES=(
  build-essential cmake pkg-config
  qt6-base-dev
  firebird3.0-server firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev
  libxlsxwriter-dev libzip-dev poppler-utils unzip xvfb xauth qt6-translations-l10n
)

como_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

instalar_pacotes() {
  local faltando=()
  for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
  done
  if [ "${#faltando[@]}" -gt 0 ]; then
    echo "Instalando pacotes: ${faltando[*]}"
    como_root apt-get update -q
    como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltando[@]}"
  fi
}

# Builds the programs named (sigfis-demo ...), or everything with the tests.
compilar() {
  local alvos=()
  [ "$#" -eq 0 ] || alvos=(--target "$@")
  cmake -S "$RAIZ" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" "${alvos[@]}"
}

# Prints the folder of the demo installation of the scale, building it again
# unless the one there was built by the current sigfis-demo. The rows written
# per table go to the folder's name + ".log".
demo_da_escala() {
  local destino="${TMPDIR:-/tmp}/sigfis-escala-$1"
  if [ ! "$destino/Kebo.ini" -nt "$BUILD/src/app/sigfis-demo" ]; then
    "$BUILD/src/app/sigfis-demo" --destino "$destino" --escala "$1" --recriar >/dev/null 2>"$destino.log"
  fi
  echo "$destino"
}
