# Sourced, not run, by the commands a user starts (run.sh, test.sh, paket.sh). A shell started
# with an empty environment (env -i) searches a path of its own but hands none to the programs it
# starts, and cmake then finds neither its own files nor the compiler.
if ! printenv PATH > /dev/null; then
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
fi
