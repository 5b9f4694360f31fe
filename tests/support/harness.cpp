// harness: filled in below
