#!/usr/bin/env bash
# Points the designer of the given HOME at the loopback content server on PORT.
# Usage: tools/content-server/settings.sh HOME PORT
set -euo pipefail
home=$1 port=$2
base="http://127.0.0.1:$port"
mkdir -p "$home/.config/Tarnholm"
cat > "$home/.config/Tarnholm/registry.ini" <<INI
[Software]
Tarnholm\\Vyb\\Texturen\\Server=$base/cmd.php
Tarnholm\\Vyb\\Texturen\\Ordner=Texturen
Tarnholm\\Vyb\\Online\\Texturen=$base/tex/
Tarnholm\\Vyb\\Online\\Update=$base/upd/
Tarnholm\\Vyb\\Online\\Galerie=$base/gal/
INI
