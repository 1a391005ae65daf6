#!/usr/bin/env bash
# jstring's classification and case mapping against the platform's code page 932 services.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=e2e-lib.sh
source "$E2E_LIB"

e2e_run 60 jstring_check.exe || e2e_fail "jstring_check.exe found disagreements (status $?)"
