# shellcheck shell=bash
# Shared steps of the distribution's end-to-end tests; sourced after "$E2E_LIB".

DIST_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

# Packs the zip from this build into DIST_ZIP and unzips it into the fresh folder DIST_HOME,
# as a user would install it.
dist_install() {
    DIST_ZIP=$(bash "$DIST_ROOT/scripts/package.sh" "$E2E_BIN" "$E2E_OUT/pack") ||
        e2e_fail "packing failed"
    DIST_HOME=$E2E_OUT/install
    rm -rf "$DIST_HOME"
    mkdir -p "$DIST_HOME"
    unzip -q "$DIST_ZIP" -d "$DIST_HOME"
}
