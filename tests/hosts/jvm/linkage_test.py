"""The library exports only its JNI entry point, and needs nothing that is the desktop's or the local service's."""
import re
import subprocess
import sys

library = sys.argv[1]
exported = subprocess.check_output(["nm", "-D", "--defined-only", "--format=just-symbols", library], text=True).split()
assert exported == ["JNI_OnLoad"], exported

needed = re.findall(r"NEEDED\s+(\S+)", subprocess.check_output(["objdump", "-p", library], text=True))
assert any("curl" in name for name in needed), needed
assert not [name for name in needed if re.search("SDL|mpv|phonenumber|httplib|sqlite", name)], needed
