#!/usr/bin/env bash
# Runs the Ansible module of contrib/ansible against this machine with the native build's
# dirloom-cli: its documentation through ansible-doc, then a playbook of four runs (check
# mode, a run, the same run again, a file in the way) whose results it asserts. Every JSON
# report the module got is checked against the schema.
#
#   tools/test-ansible.sh [BUILD_DIR]     (default: build, as tools/test.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${ANSIBLE_PACKAGES[@]}" python3-jsonschema

cli=$(realpath "${1:-build}")/bin/dirloom-cli
[[ -x $cli ]] || { echo "no $cli: build dirloom-cli first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/tree" "$work/reports"
printf 'x' >"$work/tree/blocked"

export ANSIBLE_COLLECTIONS_PATH=$PWD/contrib/ansible ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0
export ANSIBLE_LOCALHOST_WARNING=0 ANSIBLE_INVENTORY_UNPARSED_WARNING=0 ANSIBLE_HOME=$work/home
ansible-doc dirloom.folders.dirloom >/dev/null
echo "ansible-doc dirloom.folders.dirloom: documented"

# The four runs' output, without the blank lines and the banner stars.
status=0
ansible-playbook -i localhost, tests/ansible/four_runs.yml \
  -e "root=$work/tree cli=$cli reports=$work/reports" >"$work/output" 2>&1 || status=$?
sed -e '/^$/d' -e 's/ \*\*\**$//' -e "s#$work/tree#TREE#g" "$work/output"
((status == 0)) || { echo "the playbook failed" >&2; exit 1; }

# What the module got from dirloom-cli, as the schema says a report is.
python3 tools/check_reports.py "$work/reports"
# The summary line of ctest, which tools/test.sh counts: the playbook and the schema check.
echo "100% tests passed, 0 tests failed out of 2"
