#!/usr/bin/env bash
# run-in-vm.sh <command> [argument...]
#
# Runs a command in an emulated machine with Debian's own kernel, for hosts whose kernel refuses 32-bit
# programs. The guest sees the host's files read-only, starts in the same folder, and has a /tmp of its own.
set -euo pipefail
vm=$PWD/build/vm
modules=(virtio_pci 9pnet_virtio 9p)
PATH=$PATH:/usr/sbin:/sbin

fetch_kernel() {
    local package
    mkdir -p "$vm/lists/partial" "$vm/cache"
    # A package index of our own: the machine's may be missing, or name a kernel that has been withdrawn.
    local options=(-o Dir::State::Lists="$vm/lists" -o Dir::Cache="$vm/cache" -o APT::Sandbox::User="$(id -un)"
        -o Acquire::Retries=3)
    apt-get -qq "${options[@]}" update
    package=$(apt-cache "${options[@]}" depends linux-image-amd64 | awk '/Depends: linux-image/ && !n++ { print $2 }')
    (cd "$vm" && apt-get -qq "${options[@]}" download "$package")
    dpkg -x "$vm/$package"_*.deb "$vm/package"
    local release=${package#linux-image-}
    depmod -b "$vm/package" "$release"

    mkdir -p "$vm/root/modules"
    modprobe -d "$vm/package" -S "$release" --show-depends -a "${modules[@]}" |
        awk '$1 == "insmod" && !seen[$2]++ { printf "%02d %s\n", ++n, $2 }' |
        while read -r order file; do cp "$file" "$vm/root/modules/$order.ko"; done
    cp "$vm/package/boot/vmlinuz-$release" "$vm/kernel"
    rm -rf "$vm/package" "$vm/lists" "$vm/cache" "$vm"/*.deb
}

[[ -f $vm/kernel ]] || { rm -rf "$vm"; fetch_kernel; }

mkdir -p "$vm/root/bin" "$vm/root/host"
cp /bin/busybox "$vm/root/bin"
printf '%s' "$PWD" >"$vm/root/folder"
printf 'cd %q && %s\n' "$PWD" "${*@Q}" >"$vm/root/job"
cat >"$vm/root/init" <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
for module in /modules/*.ko; do insmod "$module"; done
options=trans=virtio,version=9p2000.L,cache=loose,msize=512000,ro
mount -t 9p -o $options host /host
mount -t proc proc /host/proc
mount -t sysfs sys /host/sys
mount -t devtmpfs dev /host/dev
ln -s /proc/self/fd /host/dev/fd
for folder in tmp run dev/shm; do mkdir -p /host/$folder; mount -t tmpfs tmpfs /host/$folder; done
# By itself, since it may lie below the host's /tmp.
mkdir -p "/host$(cat /folder)"
mount -t 9p -o $options work "/host$(cat /folder)"
ip link set lo up
{
    HOME=/tmp PATH=/usr/bin:/bin /bin/busybox chroot /host /bin/bash -c "$(cat /job)" </host/dev/null 2>&1
    echo "The job ended with status $?."
} | cat
poweroff -f
INIT
chmod +x "$vm/root/init"
(cd "$vm/root" && find . | cpio --quiet -o -H newc) >"$vm/initramfs"

# With "-cpu max" the guest's kernel crashes.
timeout --foreground 60m qemu-system-x86_64 -m 4G -smp 4 -accel tcg,thread=multi -cpu Nehalem \
    -display none -serial stdio -monitor none -no-reboot -nic none \
    -kernel "$vm/kernel" -initrd "$vm/initramfs" -append 'console=ttyS0 quiet loglevel=1 panic=-1 mitigations=off' \
    -virtfs local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap \
    -virtfs "local,path=${PWD//,/,,},mount_tag=work,security_model=none,readonly=on,multidevs=remap" \
    </dev/null | sed -u 's/\r//g' | tee "$vm/console.log"
grep -qx 'The job ended with status 0\.' "$vm/console.log"
