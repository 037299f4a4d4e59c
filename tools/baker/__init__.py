"""The asset baker. assets/README.md describes the formats that it reads."""
